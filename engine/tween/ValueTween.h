#pragma once

#include <utility>

#include "engine/tween/TweenMath.h"
#include "engine/tween/TweenProperty.h"

namespace engine {

// Moves one value from where it is at the start to an end value. Access is a
// small getter/setter object: `Value Get() const` and `void Set(Value) const`
// (see PropertyAccess.h); a new tweenable property is one such struct.
template <typename Access>
class ValueTween final : public TweenProperty {
public:
    using Value = decltype(std::declval<const Access&>().Get());

    ValueTween(Access access, Value end) : _access(std::move(access)), _end(end) {}

    void Begin() override { _start = _access.Get(); }
    void Apply(float eased) override { _access.Set(TweenLerp(_start, _end, eased)); }

private:
    Access _access;
    Value _start{};
    Value _end;
};

}  // namespace engine
