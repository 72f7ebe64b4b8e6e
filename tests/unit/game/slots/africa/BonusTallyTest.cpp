/*
 * Reveals cards in a given order and checks the saved win, the multiplier and the taps left.
 * Values 1 to 10 are coins worth that many bets, those in the thirties add taps and those in the
 * fifties multiply, by their last digit. Play starts with three taps and stops when they or the
 * sequence run out.
 */
#include "game/slots/themes/africa/BonusTally.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Card i holds value i + 1 unless set; the sequence picks cards by index.
std::vector<int> Cards(std::initializer_list<std::pair<int, int>> values) {
    // The twelve cards start at 0 and each pair overwrites one of them, so Cards({}) is a table of
    // zeros.
    std::vector<int> cards(12, 0);
    for (const auto& [index, value] : values) cards[static_cast<std::size_t>(index)] = value;
    return cards;
}

void RevealAll(BonusTally& tally) {
    // Reveal does the work in the condition and returns false once the game is over, which ends
    // the loop.
    while (tally.Reveal()) {}
}

TEST(BonusTally, ThreeCoinCardsEndTheGameAfterTheThirdTap) {
    BonusTally tally(Cards({{0, 2}, {1, 5}, {2, 1}}), {0, 1, 2, 3}, 100);
    RevealAll(tally);
    EXPECT_EQ(tally.SavedWin(), 800);
    EXPECT_EQ(tally.Multi(), 1);
    EXPECT_EQ(tally.TotalWin(), 800);
    EXPECT_EQ(tally.Revealed(), 3);
    EXPECT_TRUE(tally.Over());
}

TEST(BonusTally, ExtraTapsProlongAndMultipliersMultiplyAgain) {
    // Taps left go 2, then 1 + 2 = 3 after the 32, then 2, 1 and 0. The sixth card is not reached,
    // so the multiplier stays 3 and 8 x 100 x 3 = 2400.
    BonusTally tally(Cards({{0, 2}, {1, 32}, {2, 5}, {3, 53}, {4, 1}, {5, 52}}), {0, 1, 2, 3, 4, 5}, 100);
    RevealAll(tally);
    EXPECT_EQ(tally.Revealed(), 5);
    EXPECT_EQ(tally.SavedWin(), 800);
    EXPECT_EQ(tally.Multi(), 3);
    EXPECT_EQ(tally.TotalWin(), 2400);
}

TEST(BonusTally, ASequenceShorterThanTheTapsEndsTheGame) {
    BonusTally tally(Cards({{0, 4}}), {0}, 10);
    EXPECT_TRUE(tally.Reveal());
    EXPECT_TRUE(tally.Over());
    EXPECT_EQ(tally.Taps(), 2);
}

TEST(BonusTally, MissingCardsAreWorthNothingAndACardIndexOutsideTheTableEndsTheGame) {
    // Card 1 lies within the twelve places but has no value given, so it counts as 0; the next
    // card then pays 7 x 10.
    BonusTally shortTable({7}, {1, 0}, 10);
    EXPECT_EQ(shortTable.NextValue(), 0);
    RevealAll(shortTable);
    EXPECT_EQ(shortTable.SavedWin(), 70);
    BonusTally outside(Cards({}), {12}, 10);
    EXPECT_TRUE(outside.Over());
}

TEST(BonusTally, MultipliersAndTheTotalHoldAtTheLargestCountInsteadOfWrapping) {
    // Ten x9 cards multiply past 32 bits; at a large bet the total passes 64.
    std::vector<int> cards(12, 59);
    // Nine extra taps on top of three allow all twelve reveals: this card, ten multipliers and the
    // closing coin card.
    cards[0] = 39;
    cards[11] = 10;
    std::vector<int> sequence(12);
    for (std::size_t i = 0; i < sequence.size(); ++i) sequence[i] = static_cast<int>(i);
    BonusTally tally(cards, sequence, 1'000'000'000);
    RevealAll(tally);
    EXPECT_EQ(tally.Multi(), 3'486'784'401);
    EXPECT_EQ(tally.SavedWin(), 10'000'000'000);
    // The true product is about 3.5e19, above the 64-bit maximum of about 9.2e18, so the total
    // stays at that maximum.
    EXPECT_EQ(tally.TotalWin(), std::numeric_limits<std::int64_t>::max());
}

TEST(BonusTally, CardTextsByKind) {
    const BonusTally tally(Cards({}), {}, 100);
    EXPECT_EQ(tally.CardText(10), "1000");
    EXPECT_EQ(tally.CardText(34), "+4");
    EXPECT_EQ(tally.CardText(57), "x7");
    EXPECT_EQ(tally.CardText(40), "");
    EXPECT_EQ(BonusTally::KindOf(11), BonusTally::Kind::None);
}

}  // namespace
