/*
 * Checks a board of numbered rows whose shields reveal numbers in the order of a given sequence.
 * The shield chosen does not affect the number; it just cannot be used twice, and the board is
 * over once the usable sequence is spent. Winning row indexes are summed into a multiplier,
 * separately from the total, which comes ready-made with the answer. The last tests build the
 * board through FromResult, which trims oversized answers to the limits and logs what was wrong.
 */
#include "game/slots/themes/vikings/RuneBoard.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "game/net/records/SpinResult.h"
#include "tests/support/LogCapture.h"

namespace {

using Cells = std::vector<RuneBoard::Cell>;
// Four rows of six cells, larger than the boards used here, so nothing is trimmed unless a case
// brings its own limits.
constexpr RuneBoard::Limits ROOMY{4, 6};

// Rows of 2, 3 and 4 numbers; 5 stands on all three rows, 12 on none.
RuneBoard Board(std::vector<int> sequence, std::vector<int> winning = {}, std::vector<int> coefficients = {2, 3, 5}) {
    return RuneBoard({{5, 1}, {2, 5, 3}, {4, 6, 5, 7}}, std::move(sequence), std::move(winning),
                     std::move(coefficients), 700, ROOMY);
}

// Matches a part of a message, so the tests pin the telling words and not the full text.
bool Logged(const testsupport::LogCapture& log, const std::string& part) {
    for (const std::string& message : log.messages) {
        if (message.find(part) != std::string::npos) return true;
    }
    return false;
}

TEST(RuneBoard, ATapMarksEveryCellHoldingTheNumberAndANumberOnNoCellStillUsesTheTap) {
    RuneBoard board = Board({5, 12, 3});
    // Cells are row then position: 5 is first in row 0, second in row 1 and third in row 2. Shield
    // 4 gets it because this is the first tap.
    EXPECT_EQ(board.Tap(4), (Cells{{0, 0}, {1, 1}, {2, 2}}));
    EXPECT_EQ(board.LastNumber(), 5);
    // An empty list differs from a refused tap, which returns no value: 12 is on no row, but the
    // tap is used and the next one yields 3.
    EXPECT_EQ(board.Tap(0), Cells{});
    EXPECT_EQ(board.Taps(), 2);
    EXPECT_EQ(board.Tap(9), (Cells{{1, 2}}));
    EXPECT_TRUE(board.Over());
}

TEST(RuneBoard, EachShieldIsTappedOnceAndNoTapCountsOnceTheNumbersAreUsedUp) {
    RuneBoard board = Board({1, 2});
    // Shields run from 0 to 9, so these are the nearest indexes outside on either side.
    for (const int shield : {-1, 10}) EXPECT_FALSE(board.Tap(shield)) << shield;
    ASSERT_TRUE(board.Tap(3));
    EXPECT_FALSE(board.CanTap(3));
    EXPECT_FALSE(board.Tap(3));
    ASSERT_TRUE(board.Tap(7));
    EXPECT_FALSE(board.Tap(0)) << "the sequence is used up";
    EXPECT_EQ(board.Taps(), 2);
}

TEST(RuneBoard, TheMultiplierSumsTheWinningRowsCoefficients) {
    struct Case {
        const char* name;
        std::vector<int> coefficients;
        std::vector<int> winning;
        std::int64_t multiplier;
        std::vector<int> shaken;
    };
    // Rows 0 and 2 give 2 + 5 = 7, and row 1 listed twice gives 3 + 3 = 6. The last case needs a
    // 64-bit sum, since three times INT_MAX does not fit an int.
    const Case cases[] = {
        {"two rows", {2, 3, 5}, {0, 2}, 7, {0, 2}},
        {"no winning row", {2, 3, 5}, {}, 0, {}},
        {"a row listed twice counts twice, shakes once", {2, 3, 5}, {1, 1}, 6, {1}},
        {"rows without a coefficient add nothing", {2, 3, 5}, {0, 9, -1}, 2, {0}},
        {"a coefficient without a board row still counts", {2, 3, 5, 8}, {3}, 8, {}},
        {"no overflow", {INT_MAX, INT_MAX, INT_MAX}, {0, 1, 2}, 3LL * INT_MAX, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        testsupport::LogCapture log;
        const RuneBoard board = Board({1}, c.winning, c.coefficients);
        EXPECT_EQ(board.Multiplier(), c.multiplier) << c.name;
        EXPECT_EQ(board.RowsToShake(), c.shaken) << c.name;
        // The total stays at the 700 handed in, whatever the multiplier says.
        EXPECT_EQ(board.Total(), 700) << c.name;
    }
}

// A sound answer with two rows and two numbers; each damage case spoils a fresh copy in one
// respect.
SpinResult Answer() {
    SpinResult result;
    result.bonusField = ListIntArray{{IntArray{{1, 2}}, IntArray{{3, 4, 5}}}};
    result.bonusSequence = {1, 3};
    result.bonusResults = {0};
    result.bonusWin = 900;
    return result;
}

// Every damaged answer is logged, still ends after the taps it allows, and
// shows the server's bonusWin (never a negative one).
TEST(RuneBoard, DamagedAnswersEndWithTheServersWin) {
    struct Case {
        const char* name;
        void (*damage)(SpinResult&);
        RuneBoard::Limits limits;
        const char* logged;
        int taps;
        std::int64_t total;
        std::size_t rows;
    };
    const Case cases[] = {
        {"no bonusField", [](SpinResult& r) { r.bonusField.reset(); }, ROOMY, "no bonusField", 2, 900, 0},
        {"no bonusSequence", [](SpinResult& r) { r.bonusSequence.clear(); }, ROOMY, "no bonusSequence", 0, 900, 2},
        {"more numbers than shields", [](SpinResult& r) { r.bonusSequence = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}; },
         ROOMY, "for 10 shields", 10, 900, 2},
        {"more rows than the board", [](SpinResult&) {}, {1, 6}, "2 rows, the board 1", 2, 900, 1},
        {"more cells than a row", [](SpinResult&) {}, {4, 2}, "has 3 cells, the board 2", 2, 900, 2},
        {"a negative win", [](SpinResult& r) { r.bonusWin = -5; }, ROOMY, "negative", 2, 0, 2},
    };
    for (const Case& c : cases) {
        testsupport::LogCapture log;
        SpinResult result = Answer();
        c.damage(result);
        RuneBoard board = RuneBoard::FromResult(&result, {4}, c.limits);
        // Trying every shield once offers ten taps. The board refuses those beyond its sequence,
        // and a sequence of twelve numbers stops at ten.
        for (int shield = 0; shield < RuneBoard::SHIELDS; ++shield) board.Tap(shield);
        EXPECT_TRUE(board.Over()) << c.name;
        EXPECT_EQ(board.Taps(), c.taps) << c.name;
        EXPECT_EQ(board.Total(), c.total) << c.name;
        EXPECT_EQ(board.Rows().size(), c.rows) << c.name;
        for (const auto& row : board.Rows()) EXPECT_LE(row.size(), static_cast<std::size_t>(c.limits.cells)) << c.name;
        EXPECT_TRUE(Logged(log, c.logged)) << c.name;
    }
}

TEST(RuneBoard, NoAnswerIsAGameOverAtOnceWithNothingWon) {
    testsupport::LogCapture log;
    // A null result is accepted and gives a finished board, so the coefficients passed along have
    // no effect.
    const RuneBoard board = RuneBoard::FromResult(nullptr, {2, 3}, ROOMY);
    EXPECT_TRUE(board.Over());
    EXPECT_EQ(board.Total(), 0);
    EXPECT_EQ(board.Multiplier(), 0);
    EXPECT_TRUE(Logged(log, "no bonus answer"));
}

}  // namespace
