#pragma once

#include <functional>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/services/social/FacebookManager.h"

// A component's listeners on its scene's social manager, left again only on
// that manager and only while it still exists.
class SocialSubscriptions {
public:
    // Subscribes `onLogin` and `onLogout` to the scene's manager, if there is one.
    void Subscribe(std::function<void()> onLogin, std::function<void()> onLogout);
    void Unsubscribe();

private:
    engine::Ref<FacebookManager> _manager;
    std::optional<engine::Event<>::Id> _login;
    std::optional<engine::Event<>::Id> _logout;
};
