#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/services/social/SocialSubscriptions.h"

// The social logout button: pressable only while the player is logged in.
class FacebookLogout : public engine::Component {
public:
    static constexpr const char* NAME = "SocialLogout";

    engine::Ref<engine::Button> button;

    void Logout();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetInteractable(bool interactable);

    SocialSubscriptions _social;
};
