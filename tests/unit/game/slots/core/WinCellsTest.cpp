/*
 * Turns a winning combination into the cells it covers, as pairs of reel and row. WinCells::Of
 * follows the combination's line from the left or the right for cnt reels; if the line, the count
 * or a row does not fit the machine, the result is empty and the reason is written to the string.
 */
#include "game/slots/core/WinCells.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using Cell = WinCells::Cell;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The last line dips to row 3 on reel 2, which does not exist with three rows, so it serves the
// refusals below.
const std::vector<std::vector<int>> LINES{{1, 1, 1, 1, 1}, {0, 1, 2, 1, 0}, {0, 1, 3, 1, 0}};
const std::vector<int> ROWS{3, 3, 3, 3, 3};

WinningIconInfo Combo(int line, int cnt, bool left) {
    WinningIconInfo combo;
    combo.line = line;
    combo.cnt = cnt;
    combo.left = left;
    return combo;
}

TEST(WinCells, FromTheLeftRunsFromReelZeroAlongTheLine) {
    std::string reason;
    EXPECT_THAT(*WinCells::Of(Combo(1, 3, true), LINES, ROWS, &reason),
                ElementsAre(Cell{0, 0}, Cell{1, 1}, Cell{2, 2}));
}

// Three icons from the right cover reels 4, 3 and 2, and the cells come in that order, starting at
// the edge.
TEST(WinCells, FromTheRightRunsFromTheLastReelLeftwards) {
    std::string reason;
    EXPECT_THAT(*WinCells::Of(Combo(1, 3, false), LINES, ROWS, &reason),
                ElementsAre(Cell{4, 0}, Cell{3, 1}, Cell{2, 2}));
}

struct BadCase {
    WinningIconInfo combo;
    const char* reason;
};

class BadCombination : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadCombination, IsRefusedWithItsReason) {
    std::string reason;
    EXPECT_FALSE(WinCells::Of(GetParam().combo, LINES, ROWS, &reason));
    EXPECT_THAT(reason, HasSubstr(GetParam().reason));
}

INSTANTIATE_TEST_SUITE_P(Combinations, BadCombination,
                         ::testing::Values(BadCase{Combo(3, 3, true), "not one of the machine's 3 lines"},
                                           BadCase{Combo(-1, 3, true), "not one of"},
                                           BadCase{Combo(0, 6, true), "does not fit 5 reels"},
                                           BadCase{Combo(2, 3, true), "row 3 of reel 2, outside"}));

TEST(WinCells, ARowOutsideTheViewBeyondTheCombinationDoesNotMatter) {
    std::string reason;
    // A count of 2 ends at reel 1, before the bad row on reel 2.
    EXPECT_THAT(*WinCells::Of(Combo(2, 2, true), LINES, ROWS, &reason), ElementsAre(Cell{0, 0}, Cell{1, 1}));
}

TEST(WinCells, EachReelIsCheckedAgainstItsOwnRows) {
    std::string reason;
    EXPECT_THAT(*WinCells::Of(Combo(2, 3, true), LINES, {3, 4, 4, 4, 3}, &reason),
                ElementsAre(Cell{0, 0}, Cell{1, 1}, Cell{2, 3}));
    // Four rows everywhere except on reel 2 must still refuse, so the limit is that reel's own.
    EXPECT_FALSE(WinCells::Of(Combo(2, 3, true), LINES, {4, 4, 3, 4, 4}, &reason));
    EXPECT_THAT(reason, HasSubstr("outside the 3 rows"));
}

}  // namespace
