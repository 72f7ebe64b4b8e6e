#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// A profile picture: RGBA pixels, rows from the top.
struct SocialPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

}  // namespace platform
