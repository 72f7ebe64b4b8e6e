/*
 * Steps a reel of two strips by hand, with no clock, and checks the heights that come out. Start
 * lets the strips run down and wrap, SetStopping asks for rest, and Step moves the strips and
 * answers true on the step that comes to rest. The order matters: a reel that was not started
 * ignores Step. The parameterized test follows the same path for thousands of steps, to catch
 * rounding that would drift the strips apart.
 */
#include "game/slots/core/ReelMotion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float STEP = 0.6f;  // 3000 units a second over a fixed step of 0.02 s, pitch 100

// Steps until the reel rests; the number of steps, or -1 after `limit`.
int StepsToRest(ReelMotion& motion, int limit = 1000) {
    for (int steps = 1; steps <= limit; ++steps) {
        if (motion.Step(STEP)) return steps;
    }
    return -1;
}

TEST(ReelMotion, StripsRunDownAndWrapToTheTopWhileNotStopping) {
    ReelMotion motion(8, 3);
    motion.Start();
    float lowest = 0;
    bool wrapped = false;
    // 40 steps of 0.6 cover 24 units, three times round the loop of 8 icons, so a wrap must fall
    // inside the run.
    for (int i = 0; i < 40; ++i) {
        const float before = motion.RealHeight();
        motion.Step(STEP);
        lowest = std::min(lowest, motion.RealHeight());
        // Strips run down, so a height above the previous one can come only from a wrap.
        wrapped = wrapped || motion.RealHeight() > before;
        EXPECT_TRUE(motion.Moving());
    }
    EXPECT_TRUE(wrapped);
    EXPECT_GE(lowest, motion.LowestHeight());
}

TEST(ReelMotion, AStopComesToRestWithTheRealStripAtZeroAndTheFakeParked) {
    ReelMotion motion(8, 3);
    motion.Start();
    for (int i = 0; i < 7; ++i) motion.Step(STEP);
    motion.SetStopping();
    EXPECT_GT(StepsToRest(motion), 0);
    EXPECT_FALSE(motion.Moving());
    EXPECT_FALSE(motion.Stopping());
    EXPECT_FLOAT_EQ(motion.RealHeight(), 0);
    EXPECT_FLOAT_EQ(motion.FakeHeight(), motion.ParkedHeight());
}

TEST(ReelMotion, AReelStoppedBelowZeroRunsItsStripRoundFirst) {
    ReelMotion motion(8, 3);
    motion.Start();
    motion.Step(STEP);  // the real strip is just below 0
    motion.SetStopping();
    bool reachedTop = false;
    while (motion.Moving()) {
        motion.Step(STEP);
        // A wrap seldom lands exactly on the top, so any height within one step of it counts as
        // reached.
        reachedTop = reachedTop || motion.RealHeight() >= motion.TopHeight() - STEP;
    }
    EXPECT_TRUE(reachedTop);
}

struct SpacingCase {
    int images;
    int view;
    float step;
};

class ReelSpacing : public ::testing::TestWithParam<SpacingCase> {};

// The two strips form one loop of icons a pitch apart: the fake strip stays
// half the loop above the real one, and every step moves both by the step.
TEST_P(ReelSpacing, TheStripsStayHalfALoopApartOverManySteps) {
    const SpacingCase c = GetParam();
    const float loop = static_cast<float>(c.images);
    const float half = loop / 2;
    // Distance from b up to a, taken round the loop. Adding two loops keeps fmod's argument
    // positive: with a loop of 8, 3 - (-1) + 16 = 20 gives 4, and -3 - 1 + 16 = 12 gives 4 as
    // well.
    const auto apart = [loop](float a, float b) { return std::fmod(a - b + 2 * loop, loop); };
    ReelMotion motion(c.images, c.view);
    motion.Start();
    for (int i = 0; i < 5000; ++i) {
        const float real = motion.RealHeight();
        // The first 4000 steps run freely and the remaining 1000 are the allowance for coming to
        // rest.
        if (i == 4000) motion.SetStopping();
        const bool rested = motion.Step(c.step);
        ASSERT_NEAR(apart(motion.FakeHeight(), motion.RealHeight()), half, 1e-3f) << "step " << i;
        if (rested) {
            EXPECT_FLOAT_EQ(motion.RealHeight(), 0);
            return;
        }
        // Measured round the loop, a wrap does not look like a jump: from -2 to 5.4 in a loop of 8
        // is 8.6, which leaves the step of 0.6.
        const float moved = apart(real, motion.RealHeight());
        // While stopping, a step may be of another length, so just the spacing and the height
        // limits are held then.
        ASSERT_TRUE(std::fabs(moved - c.step) < 1e-3f || motion.Stopping()) << "step " << i << " moved " << moved;
        ASSERT_GT(motion.RealHeight(), motion.LowestHeight());
        ASSERT_LE(motion.RealHeight(), motion.TopHeight());
    }
    ADD_FAILURE() << "never came to rest";
}

INSTANTIATE_TEST_SUITE_P(Steps, ReelSpacing,
                         ::testing::Values(SpacingCase{8, 3, STEP}, SpacingCase{8, 3, 0.8f}, SpacingCase{8, 3, 0.35f},
                                           SpacingCase{10, 4, STEP}, SpacingCase{10, 4, 1.3f}));

TEST(ReelMotion, AReelNotStartedDoesNotMove) {
    ReelMotion motion(8, 3);
    // False means that no rest was reached in this step, not that the reel moves.
    EXPECT_FALSE(motion.Step(STEP));
    EXPECT_FLOAT_EQ(motion.RealHeight(), 0);
}

}  // namespace
