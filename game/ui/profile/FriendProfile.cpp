/*
 * Runs one friend's entry and its small menu. The menu either comes with the layout and is bound
 * in Awake, or is built on the first tap. The static reference to the last opened menu is shared
 * by all entries, so opening one hides another.
 */
#include "game/ui/profile/FriendProfile.h"

void FriendProfile::Awake() {
    Bind(_parts.friendButton, &FriendProfile::OpenSubMenu);
    BindMenu();
}

void FriendProfile::BindMenu() {
    // Called from Awake and again after a late build; the flag keeps the buttons from being bound
    // twice.
    if (_menuBound || !_parts.menu.subMenu) return;
    _menuBound = true;
    Bind(_parts.menu.closeMenudButton, &FriendProfile::CloseSubMenu);
    // Viewing a friend and sending a gift are not offered yet.
    Bind(_parts.menu.viewFriendProfileButton, &FriendProfile::Nothing);
    Bind(_parts.menu.sendGiftButton, &FriendProfile::Nothing);
}

void FriendProfile::OnDestroy() {
    // The handlers capture this entry, so they must not outlive it on their buttons.
    for (auto& [button, id] : _bindings) {
        if (button) button->onClick.Unsubscribe(id);
    }
}

void FriendProfile::Bind(engine::Ref<engine::Button>& button, void (FriendProfile::*action)()) {
    if (!button) return;
    _bindings.emplace_back(button, button->onClick.Subscribe([this, action] { (this->*action)(); }));
}

void FriendProfile::SetName(const std::string& name) {
    if (_parts.name) _parts.name->text = name;
}

void FriendProfile::SetAvatar(std::shared_ptr<const engine::Sprite> sprite) {
    if (!_parts.image) return;
    _parts.image->sprite = std::move(sprite);
    // No picture yet: the frame stays empty rather than a flat block of colour.
    _parts.image->SetEnabled(_parts.image->sprite != nullptr);
}

void FriendProfile::OpenSubMenu() {
    if (_activeSubMenu) _activeSubMenu->SetActive(false);
    // Built once; later taps find the menu in place.
    if (!_parts.menu.subMenu && _parts.buildMenu) {
        _parts.menu = _parts.buildMenu(Owner());
        BindMenu();
    }
    // With neither a menu nor a builder the tap only hides the menu open before.
    if (!_parts.menu.subMenu) return;
    _parts.menu.subMenu->SetActive(true);
    _activeSubMenu = _parts.menu.subMenu;
}

void FriendProfile::CloseSubMenu() {
    if (_parts.menu.subMenu) _parts.menu.subMenu->SetActive(false);
}
