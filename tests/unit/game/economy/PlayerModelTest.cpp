/*
 * Exercises the state the client keeps about its player: two balances, the levels gained by a
 * spin, the record received from the server and the avatar. Changes are announced through events,
 * and the tests count these to show that an announcement comes once per change. Events that belong
 * to a local PlayerModel end with it, but GameEvents::OnUpdateUI is shared by the whole process,
 * so its subscription is removed by hand.
 */
#include "game/economy/PlayerModel.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/render/ImageCodec.h"
#include "game/foundation/GameEvents.h"
#include "tests/support/LogCapture.h"

namespace {

// Records the token of each Initialise call. One recorded call, even with no token, makes
// IsInitialised true, and that is what the model sees when the next player record arrives.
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
    // Both balances start from 500, so a refused value can be told apart from one that was reset
    // to zero. -1 leaves 500 standing, 0 is accepted, and INT64_MAX must come back without being
    // narrowed.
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
    // From level 4 to 6 the gained levels are 5 and 6: the starting level is left out and the new
    // one included. The event is raised once for the pair, so a subscriber has to read
    // GainedLevels to learn of both.
    player.CheckLevelUp(6);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(player.GainedLevels(), (std::vector<int>{5, 6}));

    player.levelBeforeSpin = 6;
    // An unchanged level raises nothing and also empties the list left by the previous spin.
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
    // Price type names are matched with their case: "SALE" is read as a type, "sale" as none.
    unlinked.hardPriceType = "sale";
    player.SetPlayerData(unlinked);
    BaseResponsePlayer linked = unlinked;
    linked.fbUserId = "fb-1";
    linked.fbToken = "tok";
    player.SetPlayerData(linked);

    EXPECT_EQ(redraws, 2);
    // The first record has no linked account, so the login starts without a token. The second one
    // brings a token, but the login is already initialised and is not started again.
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

TEST(PlayerModel, TheSavedAvatarIsDecodedOnceAndKept) {
    PlayerModel player;
    EXPECT_FALSE(player.Avatar()) << "nothing held, nothing saved";
    const std::shared_ptr<engine::Sprite> chosen = engine::Sprite::SolidColor(6, 4, {0.2f, 0.6f, 0.9f, 1});
    player.LocalStorage().LocalImage = engine::ImageCodec::EncodePng(*chosen);
    player.LocalStorage().SizeImage = {6, 4};

    const std::shared_ptr<const engine::Sprite> avatar = player.Avatar();
    ASSERT_TRUE(avatar);
    EXPECT_EQ(avatar->Width(), 6);
    EXPECT_EQ(avatar->Height(), 4);
    // One pixel is enough for the comparison, because the picture has a single colour.
    EXPECT_EQ(static_cast<const std::uint32_t*>(avatar->Surface()->pixels)[0],
              static_cast<const std::uint32_t*>(chosen->Surface()->pixels)[0]);
    EXPECT_EQ(player.Avatar(), avatar) << "kept, not decoded again";
}

TEST(PlayerModel, ASavedAvatarThatCannotBeDecodedReadsAsNoneAndIsLogged) {
    for (const std::string& saved : {std::string(), std::string("not a picture")}) {
        // A new model for each case, so nothing held from the previous one can answer.
        PlayerModel player;
        player.LocalStorage().LocalImage = saved;
        testsupport::LogCapture log;
        EXPECT_FALSE(player.Avatar());
        EXPECT_EQ(log.messages.size(), saved.empty() ? 0u : 1u) << "an empty picture is no picture, not a fault";
    }
}

TEST(PlayerModel, WritingTheAvatarHoldsItAndRaisesAvatarChanged) {
    PlayerModel player;
    // Bytes that cannot be decoded: had the model looked at the saved picture before the held one,
    // the check below would get none.
    player.LocalStorage().LocalImage = "not a picture";
    int changes = 0;
    player.AvatarChanged.Subscribe([&changes] { ++changes; });
    const std::shared_ptr<const engine::Sprite> picture = engine::Sprite::SolidColor(2, 2, {1, 0, 0, 1});
    player.SetAvatar(picture);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(player.Avatar(), picture) << "the held picture wins over the saved bytes";

    // Clearing drops the held picture together with the saved bytes. If the bytes stayed, the next
    // Avatar call would go back to them.
    player.ClearLocalAvatar();
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(player.Avatar()) << "neither the held picture nor the saved one is left";
    EXPECT_FALSE(player.LocalStorage().LocalImage);
}

}  // namespace
