/*
 * Checks the timing and resting angle of a wheel's arrow, and how many lamps a win count lights.
 * The arrow makes a fast turn of fixed length, then a slow one that grows with the sector number,
 * and then holds its angle. Values out of range are logged and replaced by a usable plan, not
 * refused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/slots/themes/sisters/LampPlan.h"
#include "game/slots/themes/sisters/WheelSpin.h"
#include "tests/support/LogCapture.h"

namespace {

// Brings an angle into 0 up to 360, negatives included: -90 becomes 270, and 400 becomes 40.
float Remainder(float degrees) { return std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f); }

TEST(WheelSpin, TheSlowTurnLastsLongerTheFurtherTheSector) {
    struct Case {
        int sector;
        int sectors;
        float slowSeconds;
        bool logged;
    };
    // A sector has to lie from 0 to one below the sector count. Otherwise the slow turn is dropped
    // and a line is logged, also for a wheel of zero sectors.
    const Case cases[] = {
        {0, 8, 0, false},
        {3, 6, 3 * 2.15f / 6, false},
        {5, 6, 5 * 2.15f / 6, false},
        {7, 8, 7 * 45 / WheelSpin::SLOW_SPEED, false},
        {-1, 8, 0, true},
        {8, 8, 0, true},
        {0, 0, 0, true},
    };
    for (const Case& c : cases) {
        testsupport::LogCapture log;
        const WheelSpin spin(c.sector, c.sectors);
        // Six sectors turn for the classic sector x 2.15 / 6 s, within a hundredth.
        EXPECT_NEAR(spin.SlowSeconds(), c.slowSeconds, 0.01f) << c.sector << " of " << c.sectors;
        EXPECT_FLOAT_EQ(spin.Seconds(), WheelSpin::FIRST_SECONDS + spin.SlowSeconds());
        EXPECT_EQ(!log.messages.empty(), c.logged) << c.sector << " of " << c.sectors;
    }
}

TEST(WheelSpin, TheArrowTurnsFastThenSlowAndStopsOnTheServersSector) {
    const WheelSpin spin(5, 8);
    EXPECT_FLOAT_EQ(spin.TurnAt(1), 500);
    // The fast part covers 1075 degrees, and 0.3 s of the slow part adds 50 more.
    EXPECT_FLOAT_EQ(spin.TurnAt(WheelSpin::FIRST_SECONDS + 0.3f), 1075 + 50);
    EXPECT_FALSE(spin.Stopped(spin.Seconds() - 0.01f));
    EXPECT_TRUE(spin.Stopped(spin.Seconds()));
    EXPECT_FLOAT_EQ(spin.TurnAt(spin.Seconds() + 5), spin.TurnAt(spin.Seconds()));
    for (int sector = 0; sector < 8; ++sector) {
        const WheelSpin stop(sector, 8);
        EXPECT_NEAR(Remainder(stop.TurnAt(stop.Seconds())), WheelSpin::SectorAngle(sector, 8), 0.01f) << sector;
    }
}

TEST(LampPlan, AWinLightsTheServersCountAndFiveFlyTogether) {
    struct Case {
        int count;
        int lit;
        bool flies;
        bool logged;
    };
    // Below two nothing lights, from two to five the count is taken as it is, and 9 is cut to 5
    // with a log line.
    const Case cases[] = {
        {-3, 0, false, false}, {0, 0, false, false}, {1, 0, false, false}, {2, 2, false, false},
        {4, 4, false, false},  {5, 5, true, false},  {9, 5, true, true},
    };
    for (const Case& c : cases) {
        testsupport::LogCapture log;
        const LampPlan plan(c.count);
        EXPECT_EQ(plan.Lit(), c.lit) << c.count;
        EXPECT_EQ(plan.Flies(), c.flies) << c.count;
        EXPECT_EQ(!log.messages.empty(), c.logged) << c.count;
    }
}

}  // namespace
