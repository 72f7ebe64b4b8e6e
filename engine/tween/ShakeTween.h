#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <type_traits>
#include <utility>

#include "engine/tween/TweenMath.h"
#include "engine/tween/TweenProperty.h"

namespace engine {

// Shakes a value around its start: it jumps between `shakes` points, each on
// the opposite side of the last, turned by up to `randomness` degrees, at
// most `strength` away (per axis); with fadeOut the points shrink towards the
// end. The last point is the start itself, so a finished shake leaves the
// value exactly where it began. The points come from a seed, not from a
// generator, so nothing is drawn or stored per frame.
template <typename Access>
class ShakeTween final : public TweenProperty {
public:
    using Value = decltype(std::declval<const Access&>().Get());

    ShakeTween(Access access, Vec2 strength, int shakes, float randomness, bool fadeOut, std::uint32_t seed)
        : _access(std::move(access)),
          _strength(strength),
          _shakes(std::max(shakes, 2)),
          _randomness(std::clamp(randomness, 0.0f, 180.0f) * std::numbers::pi_v<float> / 180),
          _fadeOut(fadeOut),
          _seed(seed) {}

    void Begin() override { _start = _access.Get(); }

    void Apply(float eased) override {
        const float position = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(_shakes);
        const int point = std::min(static_cast<int>(position), _shakes - 1);
        const float between = position - static_cast<float>(point);
        _access.Set(AddOffset(_start, TweenLerp(Point(point), Point(point + 1), between)));
    }

private:
    Vec2 Point(int index) const {
        if (index <= 0 || index >= _shakes) return {0, 0};
        const float amplitude = _fadeOut ? 1 - static_cast<float>(index) / static_cast<float>(_shakes) : 1;
        const float angle = BaseAngle() + static_cast<float>(index) * std::numbers::pi_v<float> +
            (Unit(static_cast<std::uint32_t>(index)) * 2 - 1) * _randomness;
        return {std::cos(angle) * _strength.x * amplitude, std::sin(angle) * _strength.y * amplitude};
    }

    // A one-dimensional value shakes along x; a point value in any direction.
    float BaseAngle() const {
        if constexpr (std::is_same_v<Value, float>) return 0;
        return Unit(0) * 2 * std::numbers::pi_v<float>;
    }

    // A number in 0..1 fixed by the seed and the index (a mixing hash).
    float Unit(std::uint32_t index) const {
        std::uint32_t x = _seed * 0x9E3779B9u + index * 0x85EBCA6Bu;
        x ^= x >> 16;
        x *= 0x7FEB352Du;
        x ^= x >> 15;
        x *= 0x846CA68Bu;
        x ^= x >> 16;
        return static_cast<float>(x >> 8) / static_cast<float>(1u << 24);
    }

    Access _access;
    Vec2 _strength;
    int _shakes;
    float _randomness;  // radians
    bool _fadeOut;
    std::uint32_t _seed;
    Value _start{};
};

}  // namespace engine
