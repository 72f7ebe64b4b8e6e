/*
 * Sorts a win into a tier by its size against the bet, and checks the title and the coin rate that
 * go with a tier.
 */
#include "game/slots/core/WinTier.h"

#include <gtest/gtest.h>

namespace {

struct TierCase {
    std::int64_t win;
    int bet;
    WinTier::Tier tier;
};

class WinTiers : public ::testing::TestWithParam<TierCase> {};

TEST_P(WinTiers, GrowWithTheWinAgainstTheAppliedBet) {
    EXPECT_EQ(WinTier::Of(GetParam().win, GetParam().bet), GetParam().tier);
}

// With a bet of 100, 1499 is still Big; 1500, 3000 and 6000, or 15, 30 and 60 bets, begin the next
// tiers. The same 6000 at a bet of 1000 is Big again. A bet of 0 gives Big instead of a division
// by zero, and the large win exceeds 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Wins, WinTiers,
    ::testing::Values(TierCase{600, 100, WinTier::Tier::Big}, TierCase{1499, 100, WinTier::Tier::Big},
                      TierCase{1500, 100, WinTier::Tier::Huge}, TierCase{3000, 100, WinTier::Tier::Mega},
                      TierCase{6000, 100, WinTier::Tier::Epic}, TierCase{6000, 1000, WinTier::Tier::Big},
                      TierCase{6'000'000'000'000, 1, WinTier::Tier::Epic}, TierCase{5000, 0, WinTier::Tier::Big}));

TEST(WinTier, LargerTiersCelebrateWithMoreCoins) {
    EXPECT_EQ(WinTier::Title(WinTier::Tier::Big), "BIG WIN!");
    EXPECT_EQ(WinTier::Title(WinTier::Tier::Epic), "EPIC WIN!");
    EXPECT_LT(WinTier::CoinRate(WinTier::Tier::Big), WinTier::CoinRate(WinTier::Tier::Huge));
    EXPECT_LT(WinTier::CoinRate(WinTier::Tier::Mega), WinTier::CoinRate(WinTier::Tier::Epic));
}

}  // namespace
