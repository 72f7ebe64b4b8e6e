/*
 * Opens the login invitation with a shake, starts the login from its button and closes once the
 * manager raises OnFBLogin. Login subscribes before it calls FBLogin, and both Hide and OnDestroy
 * unsubscribe, because the listener captures this popup directly.
 */
#include "game/services/social/FacebookRewardPopup.h"

#include "engine/tween/Tweens.h"
#include "game/foundation/Tarvotween.h"
#include "game/services/social/FacebookManager.h"

void FacebookRewardPopup::Start() {
    if (loginButton) loginButton->onClick.Subscribe([this] { Login(); });
}

void FacebookRewardPopup::OnDestroy() {
    StopHidingOnLogin();
    Popup::OnDestroy();
}

void FacebookRewardPopup::Show() {
    if (FacebookManager::IsLogin()) return;
    // Built with the lobby, it would open behind every popup made since.
    Owner().SetAsLastSibling();
    Popup::Show();
    if (popupPanel) {
        engine::Tweens::KillTweensOf(*popupPanel, true);
        engine::Tweens::ShakeScale(*popupPanel, {OPEN_SHAKE_STRENGTH, OPEN_SHAKE_STRENGTH}, OPEN_SHAKE_SECONDS,
                                   OPEN_SHAKE_VIBRATO, OPEN_SHAKE_RANDOMNESS, true)
            .SetUnscaled();
    }
    // Show sets this flag but does not test it, so keeping to one showing a run is up to the
    // caller.
    IsShowInSession = true;
}

void FacebookRewardPopup::Login() {
    if (loginButton) loginButton->interactable = false;
    FacebookManager* manager = FacebookManager::Instance();
    // The last test keeps a repeated press from adding a second listener.
    if (manager && !FacebookManager::IsLogin() && !_hideOnLogin) {
        _loginSource = engine::Ref<FacebookManager>(*manager);
        _hideOnLogin = manager->OnFBLogin.Subscribe([this] { Hide(); });
    }
    if (manager) manager->FBLogin();
    // The button returns after the pause whatever the login's outcome, so the player can retry.
    engine::Ref<engine::Button> button = loginButton;
    Tarvotween::OnDelayEnd(
        *this,
        [button] {
            if (button) button->interactable = true;
        },
        LOGIN_BUTTON_PAUSE);
}

void FacebookRewardPopup::Hide() {
    StopHidingOnLogin();
    Popup::Hide();
}

void FacebookRewardPopup::StopHidingOnLogin() {
    if (_hideOnLogin && _loginSource) _loginSource->OnFBLogin.Unsubscribe(*_hideOnLogin);
    _hideOnLogin.reset();
    _loginSource = {};
}
