#pragma once

#include <optional>
#include <string>

// The avatar picture the player chose on this device, for this run only:
// the bytes of an encoded image file and its size in pixels.
struct LocalPlayerStorage {
    struct Size {
        int width = 0;
        int height = 0;
    };

    std::optional<std::string> LocalImage;
    Size SizeImage;
};
