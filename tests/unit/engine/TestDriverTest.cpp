/*
 * Checks that the driver advances time in virtual frames of 1/60 s and that the time scale slows
 * scaled time alone.
 */
#include <gtest/gtest.h>

#include "engine/testing/TestDriver.h"
#include "engine/time/Time.h"

using namespace engine;

TEST(TestDriver, RunsWholeVirtualFramesWithoutSleeping) {
    TestDriver driver;
    driver.RunFor(1.0);
    EXPECT_EQ(Time::FrameCount(), 60u);
    EXPECT_NEAR(Time::TimeSinceStart(), 1.0, 1e-9);

    int checks = 0;
    EXPECT_TRUE(driver.RunUntil([&] { return ++checks == 10; }));
    EXPECT_FALSE(driver.RunUntil([] { return false; }, 0.5));
    // Ten checks are counted as nine frames, the first coming before any frame; the timeout adds
    // 0.5 s.
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 1.0 + 9.0 / 60 + 0.5, 1.0 / 60);
}

TEST(TestDriver, FixedStepsFollowScaledTime) {
    TestDriver driver;
    Time::SetTimeScale(0.5f);
    driver.RunFor(1.0);
    EXPECT_NEAR(Time::TimeSinceStart(), 0.5, 1e-9);
    EXPECT_NEAR(Time::UnscaledTime(), 1.0, 1e-9);
}
