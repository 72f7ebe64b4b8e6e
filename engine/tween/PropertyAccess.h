#pragma once

#include <functional>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace engine {

// Getter/setter objects for the properties the engine tweens. Each is a few
// lines: `Value Get() const` and `void Set(Value) const`. They hold the
// target raw; the tween core never calls them once the target is destroyed.
namespace access {

// localPosition is also the anchored position of screen objects.
struct LocalPosition {
    Transform* transform;
    Vec2 Get() const { return transform->localPosition.XY(); }
    void Set(Vec2 value) const {
        transform->localPosition.x = value.x;
        transform->localPosition.y = value.y;
    }
};

struct LocalX {
    Transform* transform;
    float Get() const { return transform->localPosition.x; }
    void Set(float value) const { transform->localPosition.x = value; }
};

struct LocalY {
    Transform* transform;
    float Get() const { return transform->localPosition.y; }
    void Set(float value) const { transform->localPosition.y = value; }
};

struct WorldPosition {
    Transform* transform;
    Vec2 Get() const { return transform->WorldPosition(); }
    void Set(Vec2 value) const { transform->SetWorldPosition(value); }
};

struct LocalScale {
    Transform* transform;
    Vec2 Get() const { return transform->localScale; }
    void Set(Vec2 value) const { transform->localScale = value; }
};

// Degrees, clockwise on screen.
struct LocalRotation {
    Transform* transform;
    float Get() const { return transform->localRotation; }
    void Set(float value) const { transform->localRotation = value; }
};

// Any value reached through a getter and a setter: floats (fill amounts,
// alphas, counters) and colours of graphics.
template <typename Value>
struct Functions {
    std::function<Value()> get;
    std::function<void(Value)> set;
    Value Get() const { return get(); }
    void Set(Value value) const { set(value); }
};

}  // namespace access

}  // namespace engine
