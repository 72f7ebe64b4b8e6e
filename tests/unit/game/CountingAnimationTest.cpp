/*
 * Steps a counting animation frame by frame and checks the amounts it shows on the way to its end
 * value. Each step takes the frame time and the current balance and returns the amount to show. A
 * rising count is held at or below that balance, while a falling one ignores it. Shown keeps the
 * last amount once Finished reports true.
 */
#include "game/ui/CountingAnimation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

constexpr float FRAME = 1.0f / 60.0f;
// A balance no count can exceed, for tests in which the cap must play no part.
constexpr std::int64_t RICH = std::numeric_limits<std::int64_t>::max();

// The frame limit makes a count that does not finish fail a check instead of hanging the test.
std::int64_t RunToEnd(CountingAnimation& count, std::int64_t balance, int maxFrames = 10000) {
    for (int i = 0; i < maxFrames && !count.Finished(); ++i) count.Step(FRAME, balance);
    return count.Shown();
}

TEST(CountingAnimation, EndsExactlyOnTheEndValueEvenBeyondSinglePrecision) {
    // A float would round 123456789 to 123456792, so this passes only if the end value is kept as
    // an integer.
    CountingAnimation count(0, 123'456'789, 1.0f);
    EXPECT_EQ(RunToEnd(count, RICH), 123'456'789);
}

TEST(CountingAnimation, ARisingCountStopsAtTheRealBalance) {
    CountingAnimation count(1000, 5000, 2.0f);
    EXPECT_EQ(RunToEnd(count, 3000), 3000);
    EXPECT_TRUE(count.Finished());
}

TEST(CountingAnimation, ABetTakenWhileItRunsIsNeverCountedBack) {
    struct Case {
        const char* name;
        std::int64_t from, to;
        int betAtFrame;  // the frame at which the balance falls by the bet
    };
    constexpr std::int64_t BET = 100;
    // One second is about 60 frames, so frames 0, 30 and 55 fall before, midway and near the end.
    // Halfway the count shows about 950 when the balance drops to 900, so it has to fall back at
    // once.
    for (const Case& c : {Case{"BeforeItMoves", 900, 1000, 0}, Case{"HalfWay", 900, 1000, 30},
                          Case{"NearItsEnd", 900, 1000, 55}, Case{"StandingStill", 1000, 1000, 0}}) {
        CountingAnimation count(c.from, c.to, 1.0f);
        std::int64_t balance = c.to;
        for (int frame = 0; frame < 10000 && !count.Finished(); ++frame) {
            // The bet comes off before the step, so that same frame must already respect the lower
            // balance.
            if (frame == c.betAtFrame) balance -= BET;
            EXPECT_LE(count.Step(FRAME, balance), balance) << c.name << " frame " << frame;
        }
        EXPECT_EQ(count.Shown(), c.to - BET) << c.name;
    }
}

TEST(CountingAnimation, AFallingCountIgnoresTheBalance) {
    CountingAnimation count(5000, 0, 1.0f);
    EXPECT_EQ(RunToEnd(count, 100), 0);
}

TEST(CountingAnimation, EasesInAndOutAlongTheWay) {
    CountingAnimation count(0, 1000, 1.0f);
    std::int64_t previous = 0;
    std::int64_t biggestStep = 0;
    // -1 marks that no step was taken yet. 0 would not do, since a slow first step may itself be
    // 0.
    std::int64_t firstStep = -1;
    while (!count.Finished()) {
        const std::int64_t shown = count.Step(FRAME, RICH);
        ASSERT_GE(shown, previous);
        if (firstStep < 0) firstStep = shown - previous;
        biggestStep = std::max(biggestStep, shown - previous);
        previous = shown;
    }
    EXPECT_LT(firstStep * 10, biggestStep);  // slow start, faster middle
    EXPECT_EQ(previous, 1000);
}

TEST(CountingAnimation, SmoothStepTruncatesTowardZeroAndClampsItsFraction) {
    struct Case {
        std::int64_t from, to;
        double fraction;
        std::int64_t expected;
    };
    // The curve is t * t * (3 - 2t). At one third it gives 7/27, so 1000 falls by 259.26 to 740.74
    // and is cut to 740. Likewise 1.5 is cut to 1.
    for (const Case& c : {Case{0, 1000, 0.5, 500}, Case{1000, 0, 1.0 / 3.0, 740}, Case{0, 1000, -1, 0},
                          Case{0, 1000, 2, 1000}, Case{0, 3, 0.5, 1}}) {
        EXPECT_EQ(CountingAnimation::SmoothStep(c.from, c.to, c.fraction), c.expected)
            << c.from << "->" << c.to << " at " << c.fraction;
    }
}

TEST(CountingAnimation, AZeroDurationEndsInOneStep) {
    CountingAnimation count(10, 20, 0.0f);
    EXPECT_EQ(count.Step(FRAME, RICH), 20);
    EXPECT_TRUE(count.Finished());
}

}  // namespace
