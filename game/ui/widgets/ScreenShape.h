#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Vec2.h"

// How a window of any shape maps onto the logical canvas: the canvas always
// holds the 1080 x 1920 design area whole and grows along the axis the window
// has more of (taller phones get a taller canvas, tablets a wider one), so
// screens laid out by anchors fill the window without bars and without
// clipping the design area.
class ScreenShape {
public:
    static constexpr engine::Vec2 DESIGN{1080, 1920};

    // The canvas for a window of that size; the design size for an empty one.
    static engine::Vec2 CanvasFor(engine::Vec2 window);

    // "WIDTHxHEIGHT" with both sides 64..8192 pixels, or none.
    static std::optional<engine::Vec2> ParseSize(std::string_view text);
};
