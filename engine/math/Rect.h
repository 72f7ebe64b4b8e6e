/*
 * Describes an axis-aligned rectangle by corner and size; Contains is half-open, so with min 0 and
 * size 10 it takes 0 but not 10.
 */
#pragma once

#include "engine/math/Vec2.h"

namespace engine {

struct Rect {
    Vec2 min;
    Vec2 size;

    constexpr Vec2 Max() const { return min + size; }
    constexpr Vec2 Center() const { return min + size * 0.5f; }
    constexpr Vec2 PointAt(Vec2 normalized) const { return min + size * normalized; }
    constexpr bool Contains(Vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x < min.x + size.x && p.y < min.y + size.y;
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
