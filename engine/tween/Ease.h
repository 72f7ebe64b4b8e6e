#pragma once

namespace engine {

// The named easing curves, in families. Each maps progress 0..1 to eased
// progress: 0 at 0 and 1 at 1 exactly; Back and Elastic overshoot in between.
// In starts slowly, Out ends slowly, InOut does both.
enum class EaseType {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Eased progress of t; t is clamped to 0..1 first.
float Ease(EaseType type, float t);

}  // namespace engine
