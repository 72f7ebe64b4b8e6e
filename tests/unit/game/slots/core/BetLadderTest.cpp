/*
 * Checks a ladder of bets that is sorted and freed of duplicates, yet starts on the bet listed
 * first in the record. Up, Down and Select return whether they moved, and a refused call leaves
 * the current bet alone.
 */
#include "game/slots/core/BetLadder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;

TEST(BetLadder, DropsDuplicatesSortsAndStartsAtTheRecordsFirstBet) {
    const BetLadder ladder({50, 10, 20, 10});
    EXPECT_THAT(ladder.Bets(), ElementsAre(10, 20, 50));
    EXPECT_EQ(ladder.Current(), 50);
    EXPECT_EQ(ladder.Index(), 2u);
}

TEST(BetLadder, StepsStopAtBothEnds) {
    // The start is 20, the middle of 10, 20, 50, so one step up reaches the top and two steps down
    // the bottom.
    BetLadder ladder({20, 10, 50});
    EXPECT_TRUE(ladder.Up());
    EXPECT_EQ(ladder.Current(), 50);
    EXPECT_FALSE(ladder.Up());
    EXPECT_EQ(ladder.Current(), 50);
    EXPECT_TRUE(ladder.Down());
    EXPECT_TRUE(ladder.Down());
    EXPECT_FALSE(ladder.Down());
    EXPECT_EQ(ladder.Current(), 10);
}

TEST(BetLadder, SelectsOnlyABetItOffers) {
    BetLadder ladder({100, 200, 500});
    EXPECT_TRUE(ladder.Select(500));
    EXPECT_EQ(ladder.Current(), 500);
    EXPECT_FALSE(ladder.Select(300));
    EXPECT_EQ(ladder.Current(), 500);
    EXPECT_FALSE(ladder.Up()) << "the ladder's place moved with the selection";
}

TEST(BetLadder, AnEmptyRecordOffersNothingToStepTo) {
    BetLadder ladder(std::vector<int>{});
    EXPECT_EQ(ladder.Current(), 0);
    EXPECT_FALSE(ladder.Up());
    EXPECT_FALSE(ladder.Down());
}

}  // namespace
