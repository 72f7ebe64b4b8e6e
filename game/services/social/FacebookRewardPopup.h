#pragma once

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "game/ui/Popup.h"

class FacebookManager;

// Invites a player who is not linked to log in with the social network (the
// server grants the coins). Shown at most once a run, never while logged in;
// it closes itself once the login has gone through.
class FacebookRewardPopup : public Popup {
public:
    static constexpr const char* LOGIN = "SocialRewardLogin";
    static constexpr const char* CLOSE = "CloseSocialReward";
    static constexpr double LOGIN_BUTTON_PAUSE = 1;

    static inline bool IsShowInSession = false;

    engine::Ref<engine::GameObject> popupPanel;
    engine::Ref<engine::Button> loginButton;

    void Show() override;
    void Hide() override;
    void Login();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void StopHidingOnLogin();

    // The manager whose OnFBLogin hides the popup, while it does.
    engine::Ref<FacebookManager> _loginSource;
    std::optional<engine::Event<>::Id> _hideOnLogin;
};
