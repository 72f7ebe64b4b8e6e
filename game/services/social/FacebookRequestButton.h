#pragma once

#include "engine/core/Component.h"

// Sends an app request to friends; a press while logged out does nothing.
class FacebookRequestButton : public engine::Component {
public:
    static constexpr const char* NAME = "SocialRequest";

protected:
    void Start() override;
};
