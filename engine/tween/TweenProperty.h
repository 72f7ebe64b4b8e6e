#pragma once

namespace engine {

// What a tween drives. The tween core owns the timing; a property only turns
// eased progress into a value on its target.
class TweenProperty {
public:
    virtual ~TweenProperty() = default;
    // Reads the start value: called once, when the tween first starts (after
    // its delay), so it starts from wherever the target is by then.
    virtual void Begin() = 0;
    // Writes the value at eased progress: 0 is the start, 1 the end; Back and
    // Elastic easings go beyond both.
    virtual void Apply(float eased) = 0;
};

}  // namespace engine
