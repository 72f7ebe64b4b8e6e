#pragma once

#include <memory>

#include "platform/social/SocialPicture.h"

namespace engine {
class Sprite;
}

// Sprites from the social network's pictures. Rectangles are measured from
// the picture's lower-left corner, as texture coordinates are.
class PictureSprite {
public:
    // The whole picture; null when it has no pixels.
    static std::shared_ptr<engine::Sprite> Whole(const platform::SocialPicture& picture);
    // The part from (x, y) up and right, `width` by `height`, clipped to the
    // picture; null when nothing of it lies inside.
    static std::shared_ptr<engine::Sprite> Cut(const platform::SocialPicture& picture, int x, int y, int width,
                                               int height);
};
