/*
 * Holds a frame's pixels in one vector, where row y starts at y * width, and unpacks them into
 * colours of 0 to 1.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// A read-back of drawn pixels, ARGB8888, row by row.
struct PixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    bool IsEmpty() const { return pixels.empty(); }
    // Not range-checked; at width 4, (1, 2) is element 9.
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Color ColorAt(int x, int y) const {
        const std::uint32_t p = At(x, y);
        return {static_cast<float>((p >> 16) & 0xFF) / 255.0f, static_cast<float>((p >> 8) & 0xFF) / 255.0f,
                static_cast<float>(p & 0xFF) / 255.0f, static_cast<float>(p >> 24) / 255.0f};
    }
};

}  // namespace engine
