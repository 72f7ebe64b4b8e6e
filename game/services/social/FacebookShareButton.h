#pragma once

#include "engine/core/Component.h"

// Shares the game's link; a press while logged out does nothing.
class FacebookShareButton : public engine::Component {
public:
    static constexpr const char* NAME = "SocialShare";

protected:
    void Start() override;
};
