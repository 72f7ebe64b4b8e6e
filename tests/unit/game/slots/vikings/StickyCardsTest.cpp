/*
 * Keeps the cards that stay on the reels between respins. Reset sets the cells up from the row
 * counts and must come before Lay, which compares a view with the cards held and returns just the
 * new or changed ones, reel by reel, as reel, row and card.
 */
#include "game/slots/themes/vikings/StickyCards.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using Laid = StickyCards::Laid;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::vector<int> ROWS{3, 4, 4, 4, 3};

StickyCards Fresh() {
    StickyCards cards;
    cards.Reset(ROWS);
    return cards;
}

TEST(StickyCards, LaysEveryHeldCardOnceAndLeavesEmptyCellsAlone) {
    StickyCards cards = Fresh();
    EXPECT_THAT(cards.Lay({{0, 0, 1}, {0, 0, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 0}, {0, 1, 0}}),
                ElementsAre(Laid{0, 2, 1}, Laid{2, 0, 1}, Laid{4, 1, 1}));
    // The next respin's view holds them again and one more: only that one is laid.
    EXPECT_THAT(cards.Lay({{0, 0, 1}, {0, 0, 0, 1}, {1, 0, 0, 0}, {0, 0, 0, 0}, {0, 1, 0}}),
                ElementsAre(Laid{1, 3, 1}));
    EXPECT_EQ(cards.View()[1], (std::vector<int>{0, 0, 0, 1}));
}

TEST(StickyCards, AChangedCardIsLaidOverTheFirst) {
    StickyCards cards = Fresh();
    // The view may be smaller than the reels; a lone cell is enough.
    cards.Lay({{5}});
    EXPECT_THAT(cards.Lay({{1}}), ElementsAre(Laid{0, 0, 1}));
}

TEST(StickyCards, CellsOutsideTheReelsAreNotLaid) {
    StickyCards cards = Fresh();
    // Row 3 of the outer reels does not exist, nor a sixth reel.
    EXPECT_THAT(cards.Lay({{0, 0, 0, 1}, {}, {}, {}, {0, 0, 0, 1}, {1}}), IsEmpty());
}

TEST(StickyCards, ResetEmptiesEveryCell) {
    StickyCards cards = Fresh();
    cards.Lay({{1, 1, 1}});
    cards.Reset(ROWS);
    // All three cards are laid again, so Reset also forgot that they were held.
    EXPECT_THAT(cards.Lay({{1, 1, 1}}), ElementsAre(Laid{0, 0, 1}, Laid{0, 1, 1}, Laid{0, 2, 1}));
}

// The number is row * 5 + reel, so reel 4 in row 1 is 9. Row 3 counts five cells too, although the
// outer reels have no such row, which keeps the numbers regular.
TEST(StickyCards, CellsAreNumberedRowByRow) {
    EXPECT_EQ(StickyCards::CellOf(0, 0), 0);
    EXPECT_EQ(StickyCards::CellOf(4, 1), 9);
    EXPECT_EQ(StickyCards::CellOf(0, 3), 15);
    EXPECT_EQ(StickyCards::CellOf(4, 3), 19);
}

}  // namespace
