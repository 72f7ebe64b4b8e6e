#pragma once

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace engine {

// Clips the drawing of the owner's descendants to the owner's rect (a reel
// window shows only its rows). Masks nest: a descendant is clipped by every
// masking ancestor. The owner's own graphic is drawn unclipped by its own mask.
// A rotated mask clips to the screen-aligned box around its rect.
class Mask : public Component {
public:
    // Whether a screen point is inside the visible area of this mask.
    bool Contains(Vec2 world) const;
    // The screen-space box the mask clips to.
    Rect ScreenClipRect() const;
};

}  // namespace engine
