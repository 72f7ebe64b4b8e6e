#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/tween/TweenMath.h"
#include "engine/tween/TweenProperty.h"

namespace engine {

// Punches a value towards start + punch and lets it spring back as if tied to
// its start by an elastic: `swings` oscillations over the tween, shrinking to
// nothing at the end, so a finished punch leaves the value exactly at its
// start. Elasticity (0..1) scales the swings back past the start: 0 never
// crosses it, 1 swings as far back as forth.
template <typename Access>
class PunchTween final : public TweenProperty {
public:
    using Value = decltype(std::declval<const Access&>().Get());

    PunchTween(Access access, Vec2 punch, float swings, float elasticity)
        : _access(std::move(access)),
          _punch(punch),
          _swings(std::max(swings, 1.0f)),
          _elasticity(std::clamp(elasticity, 0.0f, 1.0f)) {}

    void Begin() override { _start = _access.Get(); }

    void Apply(float eased) override {
        const float t = std::clamp(eased, 0.0f, 1.0f);
        float swing = std::sin(2 * std::numbers::pi_v<float> * _swings * t);
        if (swing < 0) swing *= _elasticity;
        _access.Set(AddOffset(_start, _punch * ((1 - t) * swing)));
    }

private:
    Access _access;
    Vec2 _punch;
    float _swings;
    float _elasticity;
    Value _start{};
};

}  // namespace engine
