/*
 * Makes the logout button pressable or not as the social login changes. Awake finds the button and
 * subscribes; Start then corrects the state if nobody is logged in.
 */
#include "game/services/social/FacebookLogout.h"

#include "engine/core/GameObject.h"
#include "game/services/social/FacebookManager.h"

void FacebookLogout::Awake() {
    if (auto* own = Owner().GetComponent<engine::Button>()) {
        // A button on the same object replaces one assigned beforehand; without it the assigned
        // one is kept.
        button = *own;
        own->onClick.Subscribe([this] { Logout(); });
    }
    engine::Ref<FacebookLogout> self(*this);
    _social.Subscribe(
        [self] {
            if (self) self->SetInteractable(true);
        },
        [self] {
            if (self) self->SetInteractable(false);
        });
}

void FacebookLogout::Start() {
    if (!FacebookManager::IsLogin()) SetInteractable(false);
}

void FacebookLogout::OnDestroy() { _social.Unsubscribe(); }

void FacebookLogout::SetInteractable(bool interactable) {
    if (button) button->interactable = interactable;
}

void FacebookLogout::Logout() {
    // Logout is public, so the login is checked here too.
    if (!FacebookManager::IsLogin()) return;
    if (FacebookManager* manager = FacebookManager::Instance()) manager->FBLogout();
}
