#include "game/services/social/FacebookRequestButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/services/social/FacebookManager.h"

void FacebookRequestButton::Start() {
    auto* button = Owner().GetComponent<engine::Button>();
    if (!button) return;
    button->onClick.Subscribe([] {
        FacebookManager* manager = FacebookManager::Instance();
        // Logged out, the request asks the player to log in first.
        if (manager) manager->Request();
    });
}
