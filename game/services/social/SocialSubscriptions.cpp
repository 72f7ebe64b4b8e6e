/*
 * Remembers the manager along with the listener ids, so that removal reaches the object subscribed
 * to even if Instance() returns another by then.
 */
#include "game/services/social/SocialSubscriptions.h"

void SocialSubscriptions::Subscribe(std::function<void()> onLogin, std::function<void()> onLogout) {
    // A repeated call replaces the earlier pair instead of adding to it.
    Unsubscribe();
    FacebookManager* manager = FacebookManager::Instance();
    if (!manager) return;
    _manager = engine::Ref<FacebookManager>(*manager);
    if (onLogin) _login = manager->OnFBLogin.Subscribe(std::move(onLogin));
    if (onLogout) _logout = manager->OnFBLogout.Subscribe(std::move(onLogout));
}

void SocialSubscriptions::Unsubscribe() {
    if (_manager) {
        if (_login) _manager->OnFBLogin.Unsubscribe(*_login);
        if (_logout) _manager->OnFBLogout.Unsubscribe(*_logout);
    }
    _login.reset();
    _logout.reset();
    _manager = {};
}
