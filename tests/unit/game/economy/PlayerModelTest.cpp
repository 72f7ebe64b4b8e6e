#include "game/economy/PlayerModel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/foundation/GameEvents.h"

namespace {

class FakeSocialLogin final : public ISocialLogin {
public:
    bool IsInitialised() const override { return !initialisedWith.empty(); }
    void Initialise(const std::optional<std::string>& token) override { initialisedWith.push_back(token); }
    std::vector<std::optional<std::string>> initialisedWith;
};

struct BalanceCase {
    std::int64_t value;
    std::int64_t expected;
};

class Balances : public ::testing::TestWithParam<BalanceCase> {};

TEST_P(Balances, NegativeValuesAreRefusedAndTheOldOneStays) {
    PlayerModel player;
    player.SetBalance(500);
    player.SetCristalBalance(500);
    player.SetBalance(GetParam().value);
    player.SetCristalBalance(GetParam().value);
    EXPECT_EQ(player.Balance(), GetParam().expected);
    EXPECT_EQ(player.CristalBalance(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(PlayerModel, Balances,
                         ::testing::Values(BalanceCase{-1, 500}, BalanceCase{INT64_MIN, 500}, BalanceCase{0, 0},
                                           BalanceCase{INT64_MAX, INT64_MAX}));

TEST(PlayerModel, ASpinFromLevelFourToSixRaisesLevelUpOnceForBothLevels) {
    PlayerModel player;
    int raised = 0;
    player.LevelUpEvent.Subscribe([&raised] { ++raised; });
    player.levelBeforeSpin = 4;
    player.CheckLevelUp(6);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(player.GainedLevels(), (std::vector<int>{5, 6}));

    player.levelBeforeSpin = 6;
    player.CheckLevelUp(6);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(player.GainedLevels().empty());
}

TEST(PlayerModel, ANewRecordRedrawsAndStartsTheSocialLoginOnce) {
    PlayerModel player;
    FakeSocialLogin social;
    player.SetSocialLogin(&social);
    int redraws = 0;
    const auto id = GameEvents::OnUpdateUI.Subscribe([&redraws] { ++redraws; });

    BaseResponsePlayer unlinked;
    unlinked.balance = 10;
    unlinked.realPriceType = "SALE";
    unlinked.hardPriceType = "sale";
    player.SetPlayerData(unlinked);
    BaseResponsePlayer linked = unlinked;
    linked.fbUserId = "fb-1";
    linked.fbToken = "tok";
    player.SetPlayerData(linked);

    EXPECT_EQ(redraws, 2);
    EXPECT_EQ(social.initialisedWith, (std::vector<std::optional<std::string>>{std::nullopt}));
    EXPECT_EQ(player.Balance(), 10);
    EXPECT_EQ(player.RealPriceType(), PriceType::SALE);
    EXPECT_FALSE(player.HardPriceType());
    GameEvents::OnUpdateUI.Unsubscribe(id);
}

TEST(PlayerModel, ALinkedAccountStartsTheSocialLoginWithItsToken) {
    PlayerModel player;
    FakeSocialLogin social;
    player.SetSocialLogin(&social);
    BaseResponsePlayer linked;
    linked.fbUserId = "fb-1";
    linked.fbToken = "tok";
    player.SetPlayerData(linked);
    EXPECT_EQ(social.initialisedWith, (std::vector<std::optional<std::string>>{"tok"}));
}

}  // namespace
