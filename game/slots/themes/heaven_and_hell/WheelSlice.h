#pragma once

#include <memory>

#include "engine/render/Graphic.h"

namespace engine {
class Sprite;
}

// One sector's slice of a wheel, drawn as a fan of triangles over the slice
// alone: a turned picture is a textured mesh for the software renderer, and
// the fan leaves out the empty corners a rectangle of the slice would cover.
// The slice spans the owner's rect: its point at the middle of the bottom
// edge, its arc through the top corners' height.
class WheelSlice : public engine::Graphic {
public:
    static constexpr int ARC_STEPS = 6;

    std::shared_ptr<const engine::Sprite> sprite;
    float halfAngle = 15.5f;  // degrees either side of straight up

    void Draw(engine::Renderer& renderer) override;
};
