#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

// The window that asks for the terms once. Its four buttons are set by the
// scene; each calls the operation it is named after.
class TermsWindow : public engine::Component {
public:
    engine::Ref<engine::Button> acceptButton;
    engine::Ref<engine::Button> closeGameButton;
    engine::Ref<engine::Button> termsOfServiceButton;
    engine::Ref<engine::Button> privacyPolicyButton;

    // Open the page in the device's browser.
    void ToTermsOfService();
    void ToPrivacyPolicy();
    void Accept();
    void CloseGame();

protected:
    void Awake() override;
};
