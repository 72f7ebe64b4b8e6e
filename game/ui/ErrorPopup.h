#pragma once

#include <string>

#include "game/ui/Popup.h"

// The request pipeline's one error popup: a header, a text, a busy animation
// while the game retries, and a row of buttons shown when the player may
// dismiss it.
class ErrorPopup : public Popup {
public:
    engine::Ref<engine::GameObject> botomUI;
    engine::Ref<engine::Button> resetButton;
    engine::Ref<engine::GameObject> processAnim;
    engine::Ref<engine::Text> errorHeader;
    engine::Ref<engine::Text> errorDescription;

    void Show() override;
    void SetHeader(const std::string& text);
    void SetErrorText(const std::string& text);
    void ShowButton() { ShowResetButton(); }
    void ResetBtn() { Hide(); }
    // Only a popup showing its button row may be dismissed.
    bool Back() override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowResetButton();

    engine::Event<>::Id _resetSubscription = 0;
};
