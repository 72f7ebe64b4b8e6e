/*
 * Drives the motion of one reel in fixed steps, without an engine or a clock. After a start the
 * real strip runs down and wraps to the top for as long as no stop is asked for. Once stopping is
 * set, further steps bring it to height 0 and park the fake strip, and the step that reaches rest
 * returns true.
 */
#include "game/slots/core/ReelMotion.h"

#include <gtest/gtest.h>

namespace {

// 3000 * 0.02 = 60 units a step, divided by the pitch of 100, gives 0.6 icon heights.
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
    for (int i = 0; i < 40; ++i) {
        const float before = motion.RealHeight();
        motion.Step(STEP);
        lowest = std::min(lowest, motion.RealHeight());
        // Heights only fall while running, so a greater height than before the step means a wrap.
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
        // The wrap can leave the strip short of the top by part of a step, hence the tolerance of
        // one step.
        reachedTop = reachedTop || motion.RealHeight() >= motion.TopHeight() - STEP;
    }
    EXPECT_TRUE(reachedTop);
}

TEST(ReelMotion, AReelNotStartedDoesNotMove) {
    ReelMotion motion(8, 3);
    // False also comes from a reel that is not moving, so it does not mean that the reel still
    // runs.
    EXPECT_FALSE(motion.Step(STEP));
    EXPECT_FLOAT_EQ(motion.RealHeight(), 0);
}

}  // namespace
