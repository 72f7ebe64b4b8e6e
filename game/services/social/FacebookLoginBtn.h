#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/services/social/FacebookRewardPopup.h"
#include "game/services/social/SocialSubscriptions.h"

// The social login button: hidden while the player is logged in, shown
// again at a logout. A player who was never linked is shown the reward
// invitation first; a linked one logs in at once.
class FacebookLoginBtn : public engine::Component {
public:
    static constexpr const char* NAME = "SocialLogin";

    engine::Ref<FacebookRewardPopup> facebookPopup;

    void Login();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    SocialSubscriptions _social;
};
