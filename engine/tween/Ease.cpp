/*
 * Maps an easing type and a progress value to eased progress through a table of function pointers.
 * Many Out and InOut curves are derived from their In curve by templates; curves that need their
 * own formula are written out. Ease handles the ends and indexes the table, so the curves
 * themselves see values strictly between 0 and 1, directly or through a composed form.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

using Curve = float (*)(float);

constexpr float PI = std::numbers::pi_v<float>;
constexpr float BACK = 1.70158f;
constexpr float BACK_IN_OUT = BACK * 1.525f;
constexpr float ELASTIC = 2 * PI / 3;
constexpr float ELASTIC_IN_OUT = 2 * PI / 4.5f;

float Pow(float t, int n) {
    float result = 1;
    for (int i = 0; i < n; ++i) result *= t;
    return result;
}

// The three shapes of a family from its In curve.
template <Curve In>
float Out(float t) {
    // The In curve turned half round: for the square, t = 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
    return 1 - In(1 - t);
}
template <Curve In>
float InOut(float t) {
    // Two half-size copies that meet at 0.5: for the square, 0.25 gives 0.125 and 0.75 gives
    // 0.875.
    return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

template <int N>
float InPower(float t) {
    return Pow(t, N);
}

float Linear(float t) { return t; }
float InSine(float t) { return 1 - std::cos(t * PI / 2); }
// The power is still about 0.001 at t = 0, so zero is returned outright.
float InExpo(float t) { return t == 0 ? 0 : std::exp2(10 * t - 10); }
float InCirc(float t) { return 1 - std::sqrt(1 - t * t); }
float InBack(float t) { return (BACK + 1) * t * t * t - BACK * t * t; }
float InElastic(float t) {
    if (t == 0 || t == 1) return t;
    return -std::exp2(10 * t - 10) * std::sin((t * 10 - 10.75f) * ELASTIC);
}
float OutElastic(float t) {
    if (t == 0 || t == 1) return t;
    return std::exp2(-10 * t) * std::sin((t * 10 - 0.75f) * ELASTIC) + 1;
}
float InOutElastic(float t) {
    if (t == 0 || t == 1) return t;
    const float wave = std::sin((20 * t - 11.125f) * ELASTIC_IN_OUT);
    return t < 0.5f ? -std::exp2(20 * t - 10) * wave / 2 : std::exp2(-20 * t + 10) * wave / 2 + 1;
}
float InOutBack(float t) {
    // Its own constant: the composed form would overshoot too far.
    const float u = 2 * t;
    // Both halves give 0.5 at t = 0.5 whatever the constant, so changing it opens no gap.
    if (t < 0.5f) return u * u * ((BACK_IN_OUT + 1) * u - BACK_IN_OUT) / 2;
    const float v = u - 2;
    return (v * v * ((BACK_IN_OUT + 1) * v + BACK_IN_OUT) + 2) / 2;
}
float OutBounce(float t) {
    constexpr float N = 7.5625f;
    constexpr float D = 2.75f;
    // Four parabolas that meet at height 1, where the bounces touch. The second runs from 1 / D to
    // 2 / D and dips to 0.75 midway. The offsets and added heights belong together; changing one
    // alone makes the curve jump.
    if (t < 1 / D) return N * t * t;
    if (t < 2 / D) {
        t -= 1.5f / D;
        return N * t * t + 0.75f;
    }
    if (t < 2.5f / D) {
        t -= 2.25f / D;
        return N * t * t + 0.9375f;
    }
    t -= 2.625f / D;
    return N * t * t + 0.984375f;
}
float InBounce(float t) { return 1 - OutBounce(1 - t); }
float InOutBounce(float t) { return t < 0.5f ? InBounce(2 * t) / 2 : (1 + OutBounce(2 * t - 1)) / 2; }

// Indexed by EaseType; the order must match the enumeration.
constexpr std::array<Curve, 31> CURVES{
    Linear,
    InSine,
    Out<InSine>,
    InOut<InSine>,
    InPower<2>,
    Out<InPower<2>>,
    InOut<InPower<2>>,
    InPower<3>,
    Out<InPower<3>>,
    InOut<InPower<3>>,
    InPower<4>,
    Out<InPower<4>>,
    InOut<InPower<4>>,
    InPower<5>,
    Out<InPower<5>>,
    InOut<InPower<5>>,
    InExpo,
    Out<InExpo>,
    InOut<InExpo>,
    InCirc,
    Out<InCirc>,
    InOut<InCirc>,
    InBack,
    Out<InBack>,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};
// Catches a curve added on one side only, but not two entries swapped.
static_assert(CURVES.size() == static_cast<std::size_t>(EaseType::InOutBounce) + 1);

}  // namespace

float Ease(EaseType type, float t) {
    // Exact ends whatever rounding the curve does in between.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const auto index = static_cast<std::size_t>(type);
    // A value outside the enumeration falls back to linear progress instead of reading past the
    // table.
    return index < CURVES.size() ? CURVES[index](t) : t;
}

}  // namespace engine
