/*
 * Checks the number formatting, level bar, run finding and sorting helpers, mostly through tables
 * of inputs and expected results. Formatting groups digits in threes, the level bar turns
 * experience into a share of the current level, and run finding returns index pairs for repeated
 * target values. Sorting returns the distinct values as a new list. The level starts used as input
 * come from a separate loop, so a mistake in the level bar is not copied into its own test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "game/foundation/RandSort.h"
#include "game/foundation/Tarvo_Utility.h"

namespace {

struct NumberCase {
    std::int64_t value;
    const char* text;
};

class NumberFormat : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberFormat, GroupsThousandsWithOneSpace) {
    EXPECT_EQ(Tarvo_Utility::FormatStringNumberWithSpace(GetParam().value), GetParam().text);
}

// The minus sign does not count as a digit: -999 gets no space and -100000 becomes "-100 000". The
// smallest 64-bit value is here because its magnitude does not fit in the signed type, so simply
// negating it would overflow.
INSTANTIATE_TEST_SUITE_P(
    Values, NumberFormat,
    ::testing::Values(NumberCase{0, "0"}, NumberCase{7, "7"}, NumberCase{100, "100"}, NumberCase{999, "999"},
                      NumberCase{1000, "1 000"}, NumberCase{1234567, "1 234 567"}, NumberCase{-1500, "-1 500"},
                      NumberCase{-999, "-999"}, NumberCase{-100000, "-100 000"},
                      NumberCase{std::numeric_limits<std::int64_t>::max(), "9 223 372 036 854 775 807"},
                      NumberCase{std::numeric_limits<std::int64_t>::min(), "-9 223 372 036 854 775 808"}));

// Experience at which a level begins, from the level rule written out
// independently: each level spans 1000000 * q^(L-1).
std::int64_t LevelStart(int level) {
    // The sum stays a double and is cut to a whole number only at the end. Level 1 starts at 0,
    // level 2 at 1000000 and level 3 at 1000000 + 1291549.67, which is cut to 2291549.
    double total = 0;
    double span = 1000000;
    for (int l = 1; l < level; ++l, span *= Tarvo_Utility::LEVEL_GROWTH) total += span;
    return static_cast<std::int64_t>(total);
}

struct LevelCase {
    const char* name;
    int level;
    std::int64_t experience;
    float fraction;
};

class LevelBar : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelBar, FillsWithTheExperienceGainedInTheLevel) {
    EXPECT_NEAR(Tarvo_Utility::CalcLevelBar(GetParam().level, GetParam().experience), GetParam().fraction, 1e-5);
}

// Level 2 spans about 1291549 points, so 645774 past its start is half. Level 10 spans about ten
// million, so stopping 10 points short differs from a full bar by only 0.000001, inside the
// tolerance. With no experience, level 2 reads -1000000 / 1291549, about -0.77.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, LevelBar,
    ::testing::Values(
        LevelCase{"LevelOneFromZero", 1, 0, 0.0f}, LevelCase{"LevelOneHalfway", 1, 500000, 0.5f},
        LevelCase{"LevelOneLastPoint", 1, 999999, 0.999999f}, LevelCase{"LevelTwoStart", 2, 1000000, 0.0f},
        LevelCase{"LevelTwoHalfway", 2, 1000000 + 645774, 0.5f}, LevelCase{"LevelTenStart", 10, LevelStart(10), 0.0f},
        LevelCase{"LevelTenAlmostDone", 10, LevelStart(11) - 10, 1.0f},
        LevelCase{"BigLevelStart", 80, LevelStart(80), 0.0f},
        LevelCase{"BigLevelHalfway", 80, (LevelStart(80) + LevelStart(81)) / 2, 0.5f},
        // Not clamped: what lies outside the level reads outside 0..1.
        LevelCase{"BelowTheLevelStart", 2, 0, -1.0f / 1.291549665f}, LevelCase{"PastTheLevelEnd", 1, 1500000, 1.5f}),
    [](const auto& info) { return info.param.name; });

TEST(LevelBarBadInput, ALevelWithoutABarReadsEmptyInsteadOfOverflowing) {
    // 0 and MAX_LEVEL + 1 catch a bound that is off by one. The largest int catches a calculation
    // that adds to the level before checking it.
    for (int level : {0, -3, Tarvo_Utility::MAX_LEVEL + 1, std::numeric_limits<int>::max()}) {
        EXPECT_EQ(Tarvo_Utility::CalcLevelBar(level, 0), 0.0f) << level;
    }
    // The highest level is still valid, and its start reads as empty. The tolerance is wider here,
    // since sums this large can leave a rounding remainder.
    const float highest = Tarvo_Utility::CalcLevelBar(Tarvo_Utility::MAX_LEVEL, LevelStart(Tarvo_Utility::MAX_LEVEL));
    EXPECT_NEAR(highest, 0.0f, 1e-3);
}

TEST(LevelBarBadInput, ExtremeExperienceSaturatesInsteadOfWrapping) {
    // Taking the level's start from the smallest value does not fit in 64 bits, and a wrapped
    // result would come out positive. Level 3 spans about 1.67 million points, so the true shares
    // are near 5.5e12 either way, far beyond these bounds.
    EXPECT_LT(Tarvo_Utility::CalcLevelBar(3, std::numeric_limits<std::int64_t>::min()), -1e6f);
    EXPECT_GT(Tarvo_Utility::CalcLevelBar(3, std::numeric_limits<std::int64_t>::max()), 1e6f);
}

using Segments = std::vector<Tarvo_Utility::RepeatSegment>;

struct RepeatCase {
    const char* name;
    std::vector<int> array;
    // First and last index of each run, both included, in array order.
    Segments runs;
};

class RepeatValues : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(RepeatValues, FindsRunsOfTwoOrMoreTargetValues) {
    const std::vector<int> targets{1, 2};
    EXPECT_EQ(Tarvo_Utility::RepeatValues(GetParam().array, targets, -1), GetParam().runs);
}

// In MixedRuns, indexes 0 to 1 hold 1s, index 2 is no target, 3 to 5 hold 2s, and the last 1
// stands alone, so it gives no run. A change of value ends a run even when both values are
// targets.
INSTANTIATE_TEST_SUITE_P(Arrays, RepeatValues,
                         ::testing::Values(RepeatCase{"MixedRuns", {1, 1, 5, 2, 2, 2, 1}, {{0, 1}, {3, 5}}},
                                           RepeatCase{"WholeArray", {2, 2}, {{0, 1}}},
                                           RepeatCase{"NoRepeats", {1, 2, 1}, {}},
                                           RepeatCase{"OtherValuesIgnored", {5, 5, 5}, {}},
                                           RepeatCase{"AdjacentDifferentTargets", {1, 1, 2, 2}, {{0, 1}, {2, 3}}},
                                           RepeatCase{"RunAtTheEnd", {3, 2, 2}, {{1, 2}}}, RepeatCase{"Empty", {}, {}}),
                         [](const auto& info) { return info.param.name; });

struct LimitCase {
    const char* name;
    std::vector<int> array;
    // Longest run to report in one piece; -1 sets no limit.
    int inRow;
    Segments runs;
};

class RepeatValuesLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(RepeatValuesLimit, CutsRunsLongerThanTheLimit) {
    const std::vector<int> targets{1, 2};
    EXPECT_EQ(Tarvo_Utility::RepeatValues(GetParam().array, targets, GetParam().inRow), GetParam().runs);
}

// After a cut the search goes on with the rest. Four 1s give 0 to 2 and a single leftover, too
// short to report, while five leave the pair 3 to 4.
INSTANTIATE_TEST_SUITE_P(Limits, RepeatValuesLimit,
                         ::testing::Values(LimitCase{"TwoRowsUnderALimitOfThree", {1, 1, 5}, 3, {{0, 1}}},
                                           LimitCase{"ThreeRowsUnderALimitOfThree", {2, 2, 2}, 3, {{0, 2}}},
                                           LimitCase{"FourRowsCutAtThree", {1, 1, 1, 1}, 3, {{0, 2}}},
                                           LimitCase{
                                               "FiveRowsCutAtThreeLeaveAPair", {1, 1, 1, 1, 1}, 3, {{0, 2}, {3, 4}}},
                                           LimitCase{"NoLimitTakesTheWholeRun", {2, 2, 2, 2}, -1, {{0, 3}}}),
                         [](const auto& info) { return info.param.name; });

TEST(RandSort, SortsTheDistinctValuesAndLeavesTheInputAlone) {
    const std::vector<int> bets{5, 1, 5, 3};
    // The repeated 5 comes out once in either order, so a result can be shorter than its input and
    // their indexes need not match.
    EXPECT_EQ(RandSort::SortList(bets), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(RandSort::SortListByDescending(bets), (std::vector<int>{5, 3, 1}));
    EXPECT_EQ(bets, (std::vector<int>{5, 1, 5, 3}));
    EXPECT_TRUE(RandSort::SortList(std::vector<int>{}).empty());
}

}  // namespace
