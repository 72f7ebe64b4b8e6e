#pragma once

#include <string>

#include "game/ui/Popup.h"

// The prompt shown when the server demands a newer client: OK opens the
// game's store page.
class ValidationPopup : public Popup {
public:
    static constexpr const char* TEXT = "A new version of the game is available. Please update to continue.";

    // Set from the build's settings by whoever shows the prompt.
    std::string storePageUrl;

    void Show() override;
};
