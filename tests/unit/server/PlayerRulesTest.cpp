/*
 * Checks the rules on a player's name, level and balance at their edges. Names run through a table
 * of accepted and refused byte strings. Levels are held against two outside accounts of the same
 * curve: the client's progress bar formula, repeated here, and the table of spins in the protocol
 * document, which is read when the test runs. A change to the curve or to the shipped experience
 * per coin therefore has to agree with both. Credits are tried on both sides of the maximum
 * balance and near the end of int64_t.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "server/game/BalanceRule.h"
#include "server/game/LevelRule.h"
#include "server/game/NameRule.h"
#include "tests/support/ApiErrorStatus.h"
#include "tests/support/ServerTestSettings.h"

namespace slotserver {
namespace {

struct NameCase {
    // Raw bytes, so that a row can also hold a sequence that is not valid UTF-8.
    const char* name;
    bool accepted;
};

class NameRuleTest : public ::testing::TestWithParam<NameCase> {};

// Problem returns an empty text for an accepted name, so emptiness is compared with the row's
// flag.
TEST_P(NameRuleTest, AcceptsOnlyWellFormedNames) {
    EXPECT_EQ(NameRule::Problem(GetParam().name).empty(), GetParam().accepted) << GetParam().name;
}

// Length is counted in characters, not bytes: twenty two-byte letters pass at 40 bytes, while 21
// ASCII letters fail. Some literals are split before "b" because a hex escape takes in all hex
// digits that follow, and b is one of them.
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
                               false},  // zero-width space
                      NameCase{"a\xE2\x81\xA7"
                               "b",
                               false},  // right-to-left isolate
                      NameCase{"a\xD8\x9C"
                               "b",
                               false},  // Arabic letter mark
                      NameCase{"\xE3\x85\xA4", false},  // Hangul filler U+3164 alone
                      NameCase{"a\xE1\x85\x9F", false},  // Hangul choseong filler U+115F
                      NameCase{"a\xE1\x85\xA0", false},  // Hangul jungseong filler U+1160
                      NameCase{"a\xEF\xBE\xA0", false},  // halfwidth Hangul filler
                      NameCase{"a\xE2\xA0\x80", false},  // braille blank
                      NameCase{"a\xEF\xB7\x90", false},  // noncharacter U+FDD0
                      NameCase{"a\xF0\x9F\xBF\xBF", false},  // noncharacter U+1FFFF
                      NameCase{"Lucky \xF0\x9F\x98\x80", false},  // an emoji, U+1F600
                      NameCase{"a\xF0\x90\x8C\x80", false},  // Old Italic, beyond the font
                      NameCase{"\xED\x95\x9C\xEA\xB8\x80", true},  // Hangul syllables
                      NameCase{"Vie\xCC\x82\xCC\x81t", true},  // two marks on one letter
                      NameCase{"Ze\xCC\x81\xCC\x82\xCC\x83", false},  // three marks on one letter
                      NameCase{"a\xCC\x81\xCC\x81"
                               "b\xCC\x81\xCC\x81",
                               true}  // two marks on each of two letters
                      ));

// The client's level bar: fraction of the level done, from its own formula.
double ClientLevelBar(int level, int64_t experience) {
    const double q = 1.291549665;
    // Sums the spans of levels 1 to `level` as a geometric series, the divisor being 1 - q, and
    // subtracts the experience held. At level 2 with 1000000 points that is 2291549.665 - 1000000,
    // cut to 1291549, which equals the span below, so the bar stands at 0.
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

// Tries the first and last point of each level, where rounding could push the bar out of range.
// The loop stops short of MAX_LEVEL because a level's end is taken from the start of the next. The
// tolerance of 1e-6 is one point of level 1's span of 1000000.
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

struct LevelRow {
    int level;
    int64_t spins;  // from level 1
    // Counted from the preceding row of the table, which need not be the level just below.
    int64_t spinsFromBefore;
};

// The table of spins per level in docs/PROTOCOL.md.
std::vector<LevelRow> DocumentedLevelRows() {
    // If the file cannot be opened the loop reads nothing and the result is empty, which the
    // caller must check.
    std::ifstream protocol(testsupport::SourceDir() / "docs" / "PROTOCOL.md");
    const std::regex row(R"(\| (\d+) \| (\d+) \| (\d+) \|)");
    std::vector<LevelRow> rows;
    std::smatch cells;
    for (std::string line; std::getline(protocol, line);) {
        // The whole line has to match, so headings, separator lines and tables with another number
        // of columns are skipped.
        if (std::regex_match(line, cells, row)) {
            rows.push_back({std::stoi(cells[1]), std::stoll(cells[2]), std::stoll(cells[3])});
        }
    }
    return rows;
}

// Standard spins of `bet` a new account needs to reach `level`.
int64_t SpinsToReach(int level, int64_t bet, const ServerSettings& settings) {
    const int64_t perSpin = bet * settings.experiencePerCoin;
    // Rounds up, since a partly needed spin must still be played. With 300 points a spin, level 2
    // takes (1000000 + 299) / 300 = 3334 spins, as 3333 give only 999900. perSpin must be above
    // zero.
    return (LevelRule::ExperienceAtStart(level) + perSpin - 1) / perSpin;
}

TEST(LevelRule, TheShippedExperienceGivesTheDocumentedSpinsPerLevel) {
    const ServerSettings settings = testsupport::ShippedServerSettings();
    constexpr int64_t SMALLEST_BET = 100;
    const std::vector<LevelRow> rows = DocumentedLevelRows();
    ASSERT_FALSE(rows.empty()) << "no table of spins per level in docs/PROTOCOL.md";
    // Zero makes the first row's two spin counts equal, as nothing precedes it.
    int64_t before = 0;
    for (const LevelRow& row : rows) {
        EXPECT_EQ(SpinsToReach(row.level, SMALLEST_BET, settings), row.spins) << "level " << row.level;
        EXPECT_EQ(row.spins - before, row.spinsFromBefore) << "level " << row.level;
        before = row.spins;
    }
    // The machines open about where a newcomer's first hour of play wants them.
    const struct {
        int level;
        int64_t aboutSpins;
    } openings[] = {{3, 30}, {5, 100}, {8, 300}, {12, 1000}};
    for (const auto& opening : openings) {
        const auto spins = static_cast<double>(SpinsToReach(opening.level, SMALLEST_BET, settings));
        // The ratio allows 35 percent either way, so level 3 may take 20 to 40 spins and level 12
        // from 650 to 1350.
        EXPECT_NEAR(spins / static_cast<double>(opening.aboutSpins), 1.0, 0.35) << "level " << opening.level;
    }
}

TEST(BalanceRule, ACreditPastTheMaximumIsRefusedEvenWhereInt64WouldWrap) {
    struct Case {
        int64_t balance;
        int64_t amount;
        int status;
    };
    constexpr int64_t MAX = BalanceRule::MAX_BALANCE;
    // The maximum itself is allowed: MAX - 5 plus 5 passes and plus 6 is one too many. The
    // INT64_MAX rows would wrap to a negative sum, which a plain comparison of the sum with the
    // maximum would let through.
    for (const Case c : {Case{MAX - 5, 5, 200}, Case{MAX - 5, 6, 400}, Case{INT64_MAX - 5, 50000, 400},
                         Case{INT64_MAX, INT64_MAX, 400}, Case{0, MAX, 200}}) {
        // The sum is taken only once the credit is accepted: for the refused
        // cases it would overflow.
        EXPECT_EQ(testsupport::StatusOf([&] {
                      const int64_t credited = BalanceRule::Credit(c.balance, c.amount);
                      EXPECT_EQ(credited, c.balance + c.amount);
                  }),
                  c.status)
            << c.balance << " + " << c.amount;
    }
}

}  // namespace
}  // namespace slotserver
