#include <gtest/gtest.h>

#include <cmath>

#include "server/game/LevelRule.h"
#include "server/game/NameRule.h"

namespace slotserver {
namespace {

struct NameCase {
    const char* name;
    bool accepted;
};

class NameRuleTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameRuleTest, AcceptsOnlyWellFormedNames) {
    EXPECT_EQ(NameRule::Problem(GetParam().name).empty(), GetParam().accepted) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Names, NameRuleTest,
    ::testing::Values(NameCase{"Anna", true}, NameCase{"J", true}, NameCase{"Mary-Jane O'Neil", true},
                      NameCase{"player_07.x", true}, NameCase{"Zoë Łukasz", true}, NameCase{"Ωmega", true},
                      NameCase{"abcdefghijklmnopqrst", true},  // 20 characters
                      NameCase{"ééééééééééééééééééé", true},  // 20, two bytes each
                      NameCase{"", false}, NameCase{"abcdefghijklmnopqrstu", false}, NameCase{" Anna", false},
                      NameCase{"Anna ", false}, NameCase{"An\nna", false}, NameCase{"An\tna", false},
                      NameCase{"<script>", false}, NameCase{"a;DROP", false}, NameCase{"\xC3", false},  // cut sequence
                      NameCase{"\xC0\xAF", false},  // overlong "/"
                      NameCase{"\xED\xA0\x80", false},  // surrogate
                      NameCase{"a\xE2\x80\xAE"
                               "b",
                               false},  // right-to-left override
                      NameCase{"a\xE2\x80\x8B"
                               "b",
                               false}  // zero-width space
                      ));

// The client's level bar: fraction of the level done, from its own formula.
double ClientLevelBar(int level, int64_t experience) {
    const double q = 1.291549665;
    const auto missing = static_cast<int64_t>((1 - std::pow(q, level)) * 1000000 / -0.291549665 - experience);
    const auto span = static_cast<int64_t>(std::pow(q, level - 1) * 1000000);
    return 1.0 - static_cast<double>(missing) / static_cast<double>(span);
}

TEST(LevelRule, LevelsStartWhereTheirPredecessorsSpanEnds) {
    EXPECT_EQ(LevelRule::LevelFor(0), 1);
    EXPECT_EQ(LevelRule::LevelFor(999999), 1);
    EXPECT_EQ(LevelRule::LevelFor(1000000), 2);
    EXPECT_EQ(LevelRule::ExperienceAtStart(2), 1000000);
    EXPECT_EQ(LevelRule::ExperienceAtStart(3), 2291549);  // 1000000 + 1291549.665, truncated
    EXPECT_EQ(LevelRule::LevelFor(LevelRule::ExperienceAtStart(3) - 1), 2);
}

TEST(LevelRule, TheClientsBarStaysWithinTheLevelWeSend) {
    for (int level = 1; level < LevelRule::MAX_LEVEL; ++level) {
        const int64_t start = LevelRule::ExperienceAtStart(level);
        const int64_t end = LevelRule::ExperienceAtStart(level + 1) - 1;
        ASSERT_EQ(LevelRule::LevelFor(start), level);
        ASSERT_EQ(LevelRule::LevelFor(end), level);
        EXPECT_NEAR(ClientLevelBar(level, start), 0.0, 1e-6) << level;
        EXPECT_LT(ClientLevelBar(level, end), 1.0) << level;
    }
}

TEST(LevelRule, ExperienceBeyondTheLastLevelStaysAtIt) {
    EXPECT_EQ(LevelRule::LevelFor(INT64_MAX), LevelRule::MAX_LEVEL);
}

}  // namespace
}  // namespace slotserver
