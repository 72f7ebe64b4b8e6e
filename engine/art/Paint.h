#pragma once

#include <algorithm>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace engine {

// What a shape is filled with: a flat colour or a two-colour gradient,
// evaluated per pixel in canvas pixels.
struct Paint {
    enum class Kind { Solid, Linear, Radial };

    Kind kind = Kind::Solid;
    Color from = Color::White();
    Color to = Color::White();
    Vec2 start;  // linear: where `from` is; radial: the centre
    Vec2 end;  // linear: where `to` is
    float radius = 1;  // radial: where `to` is reached

    static Paint Solid(Color color) { return {Kind::Solid, color, color, {}, {}, 1}; }
    static Paint Linear(Vec2 start, Vec2 end, Color from, Color to) { return {Kind::Linear, from, to, start, end, 1}; }
    static Paint Radial(Vec2 centre, float radius, Color inner, Color outer) {
        return {Kind::Radial, inner, outer, centre, {}, radius};
    }

    Color At(Vec2 p) const {
        switch (kind) {
            case Kind::Solid:
                return from;
            case Kind::Linear: {
                const Vec2 axis = end - start;
                const float length2 = axis.x * axis.x + axis.y * axis.y;
                const Vec2 offset = p - start;
                const float t = length2 > 0 ? (offset.x * axis.x + offset.y * axis.y) / length2 : 0;
                return Color::Lerp(from, to, std::clamp(t, 0.0f, 1.0f));
            }
            case Kind::Radial:
                return Color::Lerp(from, to, std::clamp((p - start).Length() / std::max(radius, 1e-3f), 0.0f, 1.0f));
        }
        return from;
    }
};

}  // namespace engine
