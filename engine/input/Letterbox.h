#pragma once

#include "engine/math/Vec2.h"

namespace engine {

// The canvas shown as large as fits in the window, centred, with bars on the
// two sides that are left over. Maps window points to canvas points; points in
// the bars land outside the canvas and hit nothing.
struct Letterbox {
    Vec2 windowSize;
    Vec2 canvasSize;

    float Scale() const;
    // Top-left corner of the canvas in the window.
    Vec2 Offset() const;
    Vec2 WindowToCanvas(Vec2 window) const;
};

}  // namespace engine
