#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/Popup.h"

// The prompt shown when the server demands a newer client: OK opens the
// game's store page, the hide button takes the prompt away.
class ValidationPopup : public Popup {
public:
    static constexpr const char* TEXT = "A new version of the game is available. Please update to continue.";

    // The store page of the build's settings, given once at start.
    static inline std::string storePageUrl;

    engine::Ref<engine::Button> hideButton;

    void Show() override;
    // Hides the prompt and removes it.
    void Hide() override;
    void ToPlayMarket();
    bool Back() override {
        Hide();
        return true;
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Event<>::Id _hideSubscription = 0;
};
