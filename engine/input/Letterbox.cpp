/*
 * Fits the canvas into the window at one uniform scale and inverts that placement to map points
 * back.
 */
#include "engine/input/Letterbox.h"

#include <algorithm>

namespace engine {

float Letterbox::Scale() const {
    if (canvasSize.x <= 0 || canvasSize.y <= 0) return 1;
    return std::min(windowSize.x / canvasSize.x, windowSize.y / canvasSize.y);
}

Vec2 Letterbox::Offset() const { return (windowSize - canvasSize * Scale()) * 0.5f; }

Vec2 Letterbox::WindowToCanvas(Vec2 window) const {
    const float scale = Scale();
    if (scale <= 0) return {-1, -1};  // a minimised window shows nothing to point at
    // With a 1080 x 1920 canvas in a 1080 x 2400 window, the scale is 1 and the offset (0, 240),
    // so window y 240 becomes canvas y 0.
    return (window - Offset()) * (1.0f / scale);
}

}  // namespace engine
