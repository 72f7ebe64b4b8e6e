/*
 * Decides which reels begin to stop, and when. Next is asked repeatedly with a predicate telling
 * which reels still move and a flag for a hard stop; it returns the reels to begin now and
 * remembers its place, so a reel is not handed out twice. The reels are marked at rest by hand
 * between the calls.
 */
#include "game/slots/core/StopSequence.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Reels {
    std::array<bool, 5> moving{true, true, true, true, true};
    // The predicate reads this object through its pointer, so later changes to moving are seen,
    // and the Reels must outlive it.
    std::function<bool(std::size_t)> Moving() const {
        return [this](std::size_t i) { return moving[i]; };
    }
};

TEST(StopSequence, AFastSpinBeginsEveryReelAtOnce) {
    Reels reels;
    StopSequence sequence(StopSequence::LeftToRight(5), SpinMode::Fast);
    EXPECT_THAT(sequence.Next(reels.Moving(), false), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_TRUE(sequence.Begun());
}

TEST(StopSequence, ANormalSpinBeginsEachReelWhenTheOneBeforeRests) {
    Reels reels;
    StopSequence sequence(StopSequence::LeftToRight(5), SpinMode::Normal);
    EXPECT_THAT(sequence.Next(reels.Moving(), false), ElementsAre(0));
    EXPECT_THAT(sequence.Next(reels.Moving(), false), IsEmpty());
    reels.moving[0] = false;
    EXPECT_THAT(sequence.Next(reels.Moving(), false), ElementsAre(1));
    EXPECT_THAT(sequence.Next(reels.Moving(), false), IsEmpty());
    // Reels 2 to 4 have not been handed out yet.
    EXPECT_FALSE(sequence.Begun());
}

TEST(StopSequence, AHardStopBeginsAllRemainingReelsTogether) {
    Reels reels;
    StopSequence sequence(StopSequence::LeftToRight(5), SpinMode::Normal);
    sequence.Next(reels.Moving(), false);
    reels.moving[0] = false;
    sequence.Next(reels.Moving(), false);
    // Reel 1 still moves, but a hard stop does not wait for it. Reels 0 and 1 have begun already
    // and are left out.
    EXPECT_THAT(sequence.Next(reels.Moving(), true), ElementsAre(2, 3, 4));
    EXPECT_TRUE(sequence.Begun());
    EXPECT_THAT(sequence.Next(reels.Moving(), true), IsEmpty());
}

const StopSequence::Groups OUTSIDE_IN{{0, 4}, {1, 3}, {2}};

TEST(StopSequence, AGroupBeginsOnceEveryReelOfTheGroupBeforeRests) {
    Reels reels;
    StopSequence sequence(OUTSIDE_IN, SpinMode::Normal);
    EXPECT_THAT(sequence.Next(reels.Moving(), false), ElementsAre(0, 4));
    reels.moving[0] = false;
    EXPECT_THAT(sequence.Next(reels.Moving(), false), IsEmpty()) << "reel 4 still moves";
    reels.moving[4] = false;
    EXPECT_THAT(sequence.Next(reels.Moving(), false), ElementsAre(1, 3));
    reels.moving[1] = reels.moving[3] = false;
    EXPECT_THAT(sequence.Next(reels.Moving(), false), ElementsAre(2));
    // Begun is true as soon as the last group is handed out, although reel 2 is still moving; it
    // does not mean that the reels rest.
    EXPECT_TRUE(sequence.Begun());
}

TEST(StopSequence, AHardStopBeginsTheRemainingGroupsAtOnceInTheirOrder) {
    Reels reels;
    StopSequence sequence(OUTSIDE_IN, SpinMode::Normal);
    sequence.Next(reels.Moving(), false);
    EXPECT_THAT(sequence.Next(reels.Moving(), true), ElementsAre(1, 3, 2));
    EXPECT_TRUE(sequence.Begun());
}

TEST(StopSequence, OutsideInPairsTheReelsFromBothEndsAndLeavesAnOddCentreAlone) {
    // Five reels pair as 0 with 4 and 1 with 3, and reel 2 stays alone. No reels give no groups,
    // not one empty group.
    const struct {
        std::size_t reels;
        StopSequence::Groups groups;
    } cases[] = {
        {5, {{0, 4}, {1, 3}, {2}}},
        {4, {{0, 3}, {1, 2}}},
        {1, {{0}}},
        {0, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(StopSequence::OutsideIn(c.reels), c.groups) << c.reels << " reels";
}

}  // namespace
