/*
 * Keeps the login button's visibility in step with the social login and routes its click. Awake
 * subscribes to later logins and logouts, while Start covers a login that already existed.
 */
#include "game/services/social/FacebookLoginBtn.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/economy/Player.h"

void FacebookLoginBtn::Awake() {
    // The callbacks hold a checked reference, so one arriving after the object is gone does
    // nothing.
    engine::Ref<engine::GameObject> self(Owner());
    _social.Subscribe(
        [self] {
            if (self) self->SetActive(false);
        },
        [self] {
            if (self) self->SetActive(true);
        });
    if (auto* button = Owner().GetComponent<engine::Button>()) button->onClick.Subscribe([this] { Login(); });
}

void FacebookLoginBtn::Start() {
    if (FacebookManager::IsLogin()) Owner().SetActive(false);
}

void FacebookLoginBtn::OnDestroy() { _social.Unsubscribe(); }

void FacebookLoginBtn::Login() {
    if (!facebookPopup) return;
    if (Player::Instance()->Model().FB_Data().fbUserId.empty()) {
        facebookPopup->Show();
    } else if (FacebookManager* manager = FacebookManager::Instance()) {
        manager->FBLogin();
    }
}
