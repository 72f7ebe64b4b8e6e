/*
 * Checks the easing curves in two ways: chosen points are compared with known values, and a loop
 * over the whole enum checks the ends of each curve. A last test covers progress outside 0..1.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

using namespace engine;

namespace {

// Relies on InOutBounce being the last enumerator and on the values running from 0 without gaps; a
// type added after it would escape the loop below.
constexpr int EASE_COUNT = static_cast<int>(EaseType::InOutBounce) + 1;

struct EasePoint {
    EaseType type;
    float t;
    float expected;
};

class EaseAtPoint : public ::testing::TestWithParam<EasePoint> {};

}  // namespace

TEST_P(EaseAtPoint, MatchesTheStandardCurve) {
    const EasePoint& point = GetParam();
    EXPECT_NEAR(Ease(point.type, point.t), point.expected, 1e-5f);
}

// Back and elastic curves may leave 0..1. In and Out variants mirror each other: InBack gives
// -0.0876975 at 0.5, so OutBack gives 1 + 0.0876975. The OutBounce points 0.2, 0.5 and 0.9 lie on
// three different arcs of the bounce.
INSTANTIATE_TEST_SUITE_P(
    Eases, EaseAtPoint,
    ::testing::Values(EasePoint{EaseType::Linear, 0.3f, 0.3f}, EasePoint{EaseType::InSine, 0.5f, 0.2928932f},
                      EasePoint{EaseType::OutSine, 0.5f, 0.7071068f}, EasePoint{EaseType::InOutSine, 0.25f, 0.1464466f},
                      EasePoint{EaseType::InQuad, 0.5f, 0.25f}, EasePoint{EaseType::OutQuad, 0.5f, 0.75f},
                      EasePoint{EaseType::InOutQuad, 0.25f, 0.125f}, EasePoint{EaseType::InOutCubic, 0.75f, 0.9375f},
                      EasePoint{EaseType::OutQuart, 0.5f, 0.9375f}, EasePoint{EaseType::InQuint, 0.5f, 0.03125f},
                      EasePoint{EaseType::InExpo, 0.5f, 0.03125f}, EasePoint{EaseType::OutExpo, 0.5f, 0.96875f},
                      EasePoint{EaseType::InCirc, 0.5f, 0.1339746f}, EasePoint{EaseType::OutCirc, 0.5f, 0.8660254f},
                      EasePoint{EaseType::InBack, 0.5f, -0.0876975f}, EasePoint{EaseType::OutBack, 0.5f, 1.0876975f},
                      EasePoint{EaseType::InOutBack, 0.25f, -0.0996818f},
                      EasePoint{EaseType::InElastic, 0.5f, -0.015625f}, EasePoint{EaseType::OutElastic, 0.1f, 1.25f},
                      EasePoint{EaseType::OutElastic, 0.5f, 1.015625f},
                      EasePoint{EaseType::InOutElastic, 0.25f, 0.0119694f},
                      EasePoint{EaseType::OutBounce, 0.2f, 0.3025f}, EasePoint{EaseType::OutBounce, 0.5f, 0.765625f},
                      EasePoint{EaseType::OutBounce, 0.9f, 0.988125f}, EasePoint{EaseType::InBounce, 0.5f, 0.234375f}));

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOneWithoutAJump) {
    for (int i = 0; i < EASE_COUNT; ++i) {
        const auto type = static_cast<EaseType>(i);
        SCOPED_TRACE(i);
        // The ends are compared exactly, since a tween has to land on its target without a
        // rounding error.
        EXPECT_EQ(Ease(type, 0), 0.0f);
        EXPECT_EQ(Ease(type, 1), 1.0f);
        // The curve itself must reach its ends, not only the clamp around it.
        EXPECT_NEAR(Ease(type, 1e-5f), 0.0f, 0.01f);
        EXPECT_NEAR(Ease(type, 1 - 1e-5f), 1.0f, 0.01f);
    }
}

TEST(Ease, ProgressOutsideZeroToOneIsClamped) {
    EXPECT_EQ(Ease(EaseType::OutBack, -0.5f), 0.0f);
    // Unclamped, the square of 2 would give 4.
    EXPECT_EQ(Ease(EaseType::InQuad, 2.0f), 1.0f);
}
