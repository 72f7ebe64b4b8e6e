#pragma once

namespace engine {
class GameObject;
class Resources;
}  // namespace engine

class FacebookLoginBtn;
class FacebookRewardPopup;

// The social login's screens: the merge popup ("UI/Popups/FacebookMerge"),
// the reward invitation a scene builds hidden, and the login and logout
// buttons.
class SocialTemplates {
public:
    static void Register(engine::Resources& resources);
    static FacebookRewardPopup& BuildRewardPopup(engine::GameObject& parent);
    // `SocialLogin` over `SocialLogout`, the size of `area`: one shows the
    // other as the player logs in and out. The caller gives the login button
    // the reward invitation it offers.
    static FacebookLoginBtn& BuildLoginButtons(engine::GameObject& area);

    // The profile window's row of social buttons: the login and logout, an
    // app request (`SocialRequest`) and a share (`SocialShare`), with a reward
    // invitation of its own over the window (`window`, its root).
    static void BuildProfileRow(engine::GameObject& row, engine::GameObject& window);

private:
    static void BuildMerge(engine::GameObject& root);
};
