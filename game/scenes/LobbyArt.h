#pragma once

#include <memory>
#include <string>

#include "engine/math/Vec2.h"
#include "engine/render/Sprite.h"

// The lobby's own pictures, drawn once and cached: the default avatar, the
// padlock of a locked machine, the strip's dots, the timed reward's gift and
// the rays that turn behind it.
class LobbyArt {
public:
    static std::shared_ptr<engine::Sprite> DefaultAvatar();
    static std::shared_ptr<engine::Sprite> Padlock();
    static std::shared_ptr<engine::Sprite> Dot(bool active);
    static std::shared_ptr<engine::Sprite> Gift();
    static std::shared_ptr<engine::Sprite> SunRays();
    // A soft dark wash for whatever lies behind a panel.
    static std::shared_ptr<engine::Sprite> Shade();
    // `picture` smoothly scaled to `size` once and kept under `key`: drawn at
    // its own size, the software renderer copies it instead of filtering every
    // pixel of a stretched picture each frame.
    static std::shared_ptr<engine::Sprite> AtSize(const std::string& key,
                                                  const std::shared_ptr<engine::Sprite>& picture, engine::Vec2 size);
};
