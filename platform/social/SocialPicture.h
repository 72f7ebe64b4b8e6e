#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// A profile picture: RGBA pixels, rows from the top; or, when the network
// could not give one, no pixels and the error why.
struct SocialPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    std::string error;

    bool HasPixels() const {
        return width > 0 && height > 0 && rgba.size() == static_cast<std::size_t>(width * height * 4);
    }
};

}  // namespace platform
