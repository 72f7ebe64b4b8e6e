#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace engine {

// Interpolation that lands exactly on both ends (a*(1-t) + b*t), so a finished
// tween leaves precisely its end value, and a yoyo precisely its start.
// Unclamped: overshooting easings pass t outside 0..1.
inline float TweenLerp(float a, float b, float t) { return a * (1 - t) + b * t; }

inline Vec2 TweenLerp(Vec2 a, Vec2 b, float t) { return {TweenLerp(a.x, b.x, t), TweenLerp(a.y, b.y, t)}; }

inline Color TweenLerp(Color a, Color b, float t) {
    return {TweenLerp(a.r, b.r, t), TweenLerp(a.g, b.g, t), TweenLerp(a.b, b.b, t), TweenLerp(a.a, b.a, t)};
}

// A shake or punch displacement added to a value: a one-dimensional value
// (rotation) takes the x of the displacement.
inline float AddOffset(float value, Vec2 offset) { return value + offset.x; }
inline Vec2 AddOffset(Vec2 value, Vec2 offset) { return value + offset; }

}  // namespace engine
