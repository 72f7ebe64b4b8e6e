/*
 * Plays a bonus wheel from a prepared answer: for each spin its sector costs, its marks and its
 * stop. A spin is checked with CanSpin, turned to TargetAngle and paid by CompleteSpin, which adds
 * the prize to Total; Advance then moves the texts and marks on to the next spin. A damaged spin
 * is reported through Damage and pays nothing.
 */
#include "game/slots/themes/heaven_and_hell/WheelSpins.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int SECTORS = 12;
const std::vector<int> ANGEL{5, 10, 5, 15, 5, 10, 5, 25, 5, 10, 5, 30};

TEST(WheelSpins, PrizesAreWrittenVerticallyAtTheBet) {
    // The costs are multiplied by the bet of 20, so 5 reads as 100 and 50 as 1000, one digit to a
    // line.
    const WheelSpins wheel(0, {{5, 10, 50}}, {{1}}, {0}, 20, SECTORS);
    EXPECT_EQ(wheel.SectorText(0), "1\n0\n0\n");
    EXPECT_EQ(wheel.SectorText(1), "2\n0\n0\n");
    EXPECT_EQ(wheel.SectorText(2), "1\n0\n0\n0\n");
    EXPECT_EQ(wheel.SectorText(3), "") << "a sector the answer gives no cost for";
    EXPECT_EQ(WheelSpins::Vertical(250), "2\n5\n0\n");
    EXPECT_FALSE(wheel.Marked(0));
    EXPECT_TRUE(wheel.Marked(1));
}

TEST(WheelSpins, TheBonusTypeChoosesTheWheel) {
    const std::vector<std::pair<int, bool>> cases{{0, true}, {1, false}, {7, false}, {-1, false}};
    for (const auto& [type, angel] : cases)
        EXPECT_EQ(WheelSpins(type, {}, {}, {}, 1, SECTORS).IsAngel(), angel) << type;
}

TEST(WheelSpins, EachSpinStopsAtItsSectorAndCountsItsPrize) {
    // The recorded answer's first three spins.
    WheelSpins wheel(0, {ANGEL, ANGEL, ANGEL}, {{1, 5, 6, 9}, {0, 3, 5, 6}, {}}, {1, 4, 11}, 100, SECTORS);
    // The angle is five full turns plus 30 degrees a sector: stop 1 gives 1800 + 30 = 1830, stop
    // 11 gives 2130. The prizes are the cost at the stop times the bet of 100: 10, 5 and 30 give
    // 1000, 500 and 3000.
    const std::vector<std::pair<float, std::int64_t>> expected{{1830, 1000}, {1920, 500}, {2130, 3000}};
    for (std::size_t k = 0; k < expected.size(); ++k) {
        ASSERT_TRUE(wheel.CanSpin()) << wheel.Damage();
        EXPECT_EQ(wheel.TargetAngle(), expected[k].first);
        EXPECT_EQ(wheel.CompleteSpin(), expected[k].second);
        // The last spin is known by its index, so the answer is already true while that spin is
        // current, and Advance is not called past it.
        EXPECT_EQ(wheel.IsLastSpin(), k == 2);
        if (!wheel.IsLastSpin()) wheel.Advance();
    }
    EXPECT_EQ(wheel.Total(), 4500);
    EXPECT_EQ(wheel.CounterSpin(), 2);
}

TEST(WheelSpins, ADamagedSpinIsNamedAndWinsNothing) {
    struct Case {
        const char* name;
        std::vector<std::vector<int>> costs;
        std::vector<int> stops;
        const char* damage;
    };
    // Sector 12 is one past the last, 11. Sector 5 lies on the wheel, but its list holds two
    // costs.
    const std::vector<Case> cases{
        {"no stop sequence", {ANGEL}, {}, "past the stop sequence of 0"},
        {"stop past the wheel", {ANGEL}, {12}, "stops at sector 12 of 12"},
        {"negative stop", {ANGEL}, {-3}, "stops at sector -3 of 12"},
        {"no costs for the spin", {}, {2}, "no cost for sector 2"},
        {"costs shorter than the wheel", {{5, 10}}, {5}, "no cost for sector 5"},
    };
    for (const Case& c : cases) {
        WheelSpins wheel(1, c.costs, {}, c.stops, 100, SECTORS);
        EXPECT_FALSE(wheel.CanSpin()) << c.name;
        EXPECT_NE(wheel.Damage().find(c.damage), std::string::npos) << c.name << ": " << wheel.Damage();
        EXPECT_EQ(wheel.CompleteSpin(), 0) << c.name;
        EXPECT_EQ(wheel.Total(), 0) << c.name;
    }
}

TEST(WheelSpins, MarksOfASpinTheAnswerLeavesOutAreHidden) {
    // Two spins but one list of marks: the second spin must not keep the mark on sector 3.
    WheelSpins wheel(0, {ANGEL, ANGEL}, {{3}}, {3, 0}, 10, SECTORS);
    EXPECT_TRUE(wheel.Marked(3));
    wheel.CompleteSpin();
    wheel.Advance();
    for (int i = 0; i < SECTORS; ++i) EXPECT_FALSE(wheel.Marked(i)) << i;
    EXPECT_TRUE(wheel.IsLastSpin());
}

}  // namespace
