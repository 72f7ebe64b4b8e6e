/*
 * Checks that shakes and punches move a property within a known distance and then give back its
 * exact start value. Each case pairs a function that makes the tween with a reader that turns the
 * driven property into a point, so one test body can measure position, rotation and scale alike.
 * The fixture steps frame by frame and keeps the greatest distance seen. Two more tests look at
 * the elasticity of punches and the fading of shakes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestDriver.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

// The property a shake or punch drives, as a point (rotation in x).
using Reader = std::function<Vec2(const Transform&)>;

Vec2 Position(const Transform& t) { return t.localPosition.XY(); }
// The angle sits in x with y at 0, so the length of a difference is the plain angle between two
// rotations.
Vec2 Rotation(const Transform& t) { return {t.localRotation, 0}; }
Vec2 Scale(const Transform& t) { return t.localScale; }

struct WobbleCase {
    std::string name;
    // The duration has to stay at 0.5 s, because the test runs exactly 30 frames.
    std::function<Tween(GameObject&)> make;  // 0.5 s
    Reader read;
    // In the units of the property that the reader returns.
    float reach;  // how far it may go from the start
};

void PrintTo(const WobbleCase& c, std::ostream* os) { *os << c.name; }

class Wobble : public ::testing::Test {
protected:
    Wobble() {
        // Starting away from the default pose shows that the motion is relative to the current
        // value and that the end restores that value.
        box.transform.localPosition = {12.5f, -7.25f, 0};
        box.transform.localRotation = 33.3f;
        box.transform.localScale = {1.1f, 0.9f};
    }

    // Runs some frames; returns the farthest the property went from `start`.
    float FarthestDuring(const Reader& read, int frames, Vec2 start) {
        float farthest = 0;
        for (int i = 0; i < frames; ++i) {
            driver.RunFrames(1);
            // Measured once per frame, so a peak between two frames is missed and the result can
            // be a little below the true maximum.
            farthest = std::max(farthest, (read(box.transform) - start).Length());
        }
        return farthest;
    }

    // Declared before box, whose initialiser uses the engine.
    TestDriver driver;
    GameObject& box = driver.GetEngine().Scenes().ActiveScene().CreateObject("Box");
};

class ShakesAndPunches : public Wobble, public ::testing::WithParamInterface<WobbleCase> {};

}  // namespace

// The 30 frames cover the whole 0.5 s, so the last one must end the tween. The lower limit rules
// out a tween that hardly moves, and the upper one leaves 0.1 % for rounding.
TEST_P(ShakesAndPunches, MoveWithinTheirReachAndEndExactlyAtTheStart) {
    const Vec2 start = GetParam().read(box.transform);
    const Tween tween = GetParam().make(box);
    const float farthest = FarthestDuring(GetParam().read, 30, start);
    EXPECT_GT(farthest, GetParam().reach * 0.3f);
    EXPECT_LE(farthest, GetParam().reach * 1.001f);
    // Compared exactly: a leftover offset would add up over repeated shakes.
    EXPECT_EQ(GetParam().read(box.transform), start);
    EXPECT_FALSE(tween.IsActive());
}

// The reach is the length of the strength vector, as both axes may be at full strength together:
// (10, 20) gives about 22.4, and (30, -40) gives 50.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ShakesAndPunches,
    ::testing::Values(WobbleCase{"ShakePosition",
                                 [](GameObject& o) {
                                     return Tweens::ShakePosition(o, {10, 20}, 0.5f);
                                 },
                                 Position, std::hypot(10.0f, 20.0f)},
                      WobbleCase{"ShakeRotation",
                                 [](GameObject& o) { return Tweens::ShakeRotation(o, 15, 0.5f, 20, 0, false); },
                                 Rotation, 15},
                      WobbleCase{"ShakeScale",
                                 [](GameObject& o) {
                                     return Tweens::ShakeScale(o, {0.2f, 0.2f}, 0.5f);
                                 },
                                 Scale, std::hypot(0.2f, 0.2f)},
                      WobbleCase{"PunchPosition",
                                 [](GameObject& o) {
                                     return Tweens::PunchPosition(o, {30, -40}, 0.5f);
                                 },
                                 Position, 50},
                      WobbleCase{"PunchRotation",
                                 [](GameObject& o) { return Tweens::PunchRotation(o, 20, 0.5f, 4, 0.5f); }, Rotation,
                                 20},
                      WobbleCase{"PunchScale",
                                 [](GameObject& o) {
                                     // An ease changes the timing of the punch, but it must still
                                     // end at the start value.
                                     return Tweens::PunchScale(o, {0.3f, 0.3f}, 0.5f).SetEase(EaseType::OutQuad);
                                 },
                                 Scale, std::hypot(0.3f, 0.3f)}),
    [](const auto& info) { return info.param.name; });

TEST_F(Wobble, APunchWithoutElasticityNeverSwingsBackPastTheStart) {
    for (const float elasticity : {0.0f, 1.0f}) {
        SCOPED_TRACE(elasticity);
        const float start = box.transform.localPosition.x;
        // The 30 frames below finish this punch, so the next elasticity begins with no tween left
        // running.
        Tweens::PunchPosition(box, {50, 0}, 0.5f, 6, elasticity);
        float lowest = start;
        for (int i = 0; i < 30; ++i) {
            driver.RunFrames(1);
            lowest = std::min(lowest, box.transform.localPosition.x);
        }
        if (elasticity == 0)
            EXPECT_EQ(lowest, start);
        else
            EXPECT_LT(lowest, start - 10);
    }
}

// The 60 frames of the shake are split into 20 measured, 25 skipped and 15 measured, which
// compares its first third with its last quarter.
TEST_F(Wobble, AFadingShakeCalmsDownTowardsItsEnd) {
    const Vec2 start = Position(box.transform);
    Tweens::ShakePosition(box, {20, 20}, 1, 20, 90, true);
    const float early = FarthestDuring(Position, 20, start);
    driver.RunFrames(25);
    const float late = FarthestDuring(Position, 15, start);
    EXPECT_LT(late, early * 0.5f);
}
