#pragma once

#include <memory>
#include <string>

#include "platform/social/SocialPicture.h"

namespace engine {
class Sprite;
}

namespace platform {

// The profile pictures of the local social network, drawn from the user id:
// a head and shoulders on a backdrop, both in colours the id picks, so every
// user has a picture of their own and keeps it.
class SocialPortrait {
public:
    static SocialPicture Picture(const std::string& userId, int size);
    static std::shared_ptr<engine::Sprite> Sprite(const std::string& userId, int size);
};

}  // namespace platform
