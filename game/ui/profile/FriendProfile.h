#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"

// One friend in the profile's friends list: the picture and the name, and a
// small menu that a tap on the friend opens. One friend's menu is open at a
// time in the whole program.
class FriendProfile : public engine::Component {
public:
    // The small menu and its buttons; every part may be missing from a layout,
    // and a missing button binds nothing.
    struct Menu {
        engine::Ref<engine::GameObject> subMenu;
        engine::Ref<engine::Button> viewFriendProfileButton;
        engine::Ref<engine::Button> sendGiftButton;
        engine::Ref<engine::Button> closeMenudButton;
    };
    // Makes the menu under the entry: a long list makes each menu only when it is first opened.
    using MenuBuilder = std::function<Menu(engine::GameObject& entry)>;
    struct Parts {
        engine::Ref<engine::Button> friendButton;
        engine::Ref<engine::Image> image;
        engine::Ref<engine::Text> name;
        Menu menu;
        MenuBuilder buildMenu;
    };

    explicit FriendProfile(Parts parts) : _parts(std::move(parts)) {}

    void SetName(const std::string& name);
    // A null picture (not fetched yet) shows no picture.
    void SetAvatar(std::shared_ptr<const engine::Sprite> sprite);
    void OpenSubMenu();
    void CloseSubMenu();

    // The menu open now, whichever entry it belongs to; null when none is.
    static engine::GameObject* ActiveSubMenu() { return _activeSubMenu.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Bind(engine::Ref<engine::Button>& button, void (FriendProfile::*action)());
    void BindMenu();
    void Nothing() {}

    static inline engine::Ref<engine::GameObject> _activeSubMenu;
    Parts _parts;
    bool _menuBound = false;
    std::vector<std::pair<engine::Ref<engine::Button>, engine::Event<>::Id>> _bindings;
};
