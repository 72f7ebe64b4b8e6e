#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace engine {

// What a clip does to its owner at one moment, relative to the owner's pose
// at rest: the rest scale is multiplied, the rotation and offset added, the
// colour tinted, and flashColor laid over the graphic at the share
// flashAmount (Graphic::flash).
struct ClipPose {
    float scale = 1;
    float rotation = 0;
    Vec2 offset;
    Color tint = Color::White();
    Color flashColor = Color::White();
    float flashAmount = 0;
};

}  // namespace engine
