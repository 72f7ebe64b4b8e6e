#include "game/services/social/FacebookShareButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/services/social/FacebookManager.h"

void FacebookShareButton::Start() {
    auto* button = Owner().GetComponent<engine::Button>();
    if (!button) return;
    button->onClick.Subscribe([] {
        FacebookManager* manager = FacebookManager::Instance();
        // Logged out, sharing asks the player to log in first.
        if (manager) manager->Share();
    });
}
