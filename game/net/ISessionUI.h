#pragma once

#include <string>

// What the session shows, bound by the scene's UI shell. Without a binding
// the session only logs.
class ISessionUI {
public:
    virtual ~ISessionUI() = default;

    // The one error popup, header "Error"; `isSkip` shows its dismiss button.
    virtual void ShowError(const std::string& text, bool isSkip) = 0;
    // Closes and destroys the error popup on screen, if any.
    virtual void CloseError() = 0;
    // The prompt to update the game from its store page.
    virtual void ShowUpdatePrompt() = 0;
    virtual void HidePleaseWait() = 0;
};
