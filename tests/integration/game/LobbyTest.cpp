/*
 * Plays the lobby in the real client against the in-process server: the timed reward with its
 * claim, the link popup, the starter pack, the social invitation and the avatar. Two clocks
 * matter: the countdown reads clientSeconds, while the server judges a claim by its own manual
 * clock, and both stand still until a test moves them. A test normally begins with
 * EnterLobbyWithRewardIn, which writes the due time into the server's database and then opens a
 * new lobby that picks it up. The session flags of the two offers are static, so tests set them
 * before entering that lobby.
 */
#include "game/economy/TimeReward.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/app/Application.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "game/economy/FirstPurchasePopup.h"
#include "game/economy/Player.h"
#include "game/economy/PurchaseDialog.h"
#include "game/economy/RewardPopup.h"
#include "game/foundation/Logger.h"
#include "game/foundation/Tarvo_Utility.h"
#include "game/startup/SceneController.h"
#include "game/ui/ErrorPopup.h"
#include "game/ui/LinkPopup.h"
#include "game/ui/ToolBox.h"
#include "game/ui/options/OptionLinks.h"
#include "server/admin/AdminCommands.h"
#include "server/storage/Database.h"
#include "tests/integration/game/ClientInLobby.h"
#include "tests/support/JsonLines.h"
#include "tests/support/TempFolder.h"

using Tarvo_TimeReward::TimeReward;

namespace {

std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t count = 0;
    // The search resumes one character after each hit, so overlapping matches count too: "aa" is
    // found twice in "aaa".
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

// A player in the lobby; the timed reward reads the server's clock.
class InTheLobby : public ClientInLobby {
protected:
    void SetUp() override {
        // Set before the base SetUp because that one boots the client, and the reward should not
        // see another clock first.
        TimeReward::Now = [this] { return static_cast<double>(clientSeconds); };
        ClientInLobby::SetUp();
    }
    void TearDown() override {
        // The function holds this fixture's address and is static, so it is cleared before the
        // fixture goes.
        TimeReward::Now = nullptr;
        ClientInLobby::TearDown();
    }

    // Back to the lobby with the reward due `seconds` after the server's now.
    void EnterLobbyWithRewardIn(std::int64_t seconds) {
        // Opens the running server's own database file and changes the latest player's record
        // there. The lobby is entered only afterwards, so that its first requests bring the new
        // due time.
        slotserver::Database db(folder / "server.db");
        slotserver::AdminCommands admin(db);
        admin.SetTimedReward(admin.ResolvePlayer("latest"), seconds, clock.Now());
        EnterLobby();
        // The reward belongs to the lobby just loaded, so it is looked up after each entry; a
        // pointer from an earlier lobby must not be used.
        reward = driver.GetEngine().Scenes().FindObjectOfType<TimeReward>();
        ASSERT_NE(reward, nullptr);
    }
    // Only for use while the countdown is visible: Find gives null for the hidden label, and the
    // result is used unchecked.
    const std::string& Countdown() const {
        return engine::GameObject::Find("TimedRewardTime")->GetComponent<engine::Text>()->text;
    }
    std::int64_t Balance() { return Player::Instance()->Model().Balance(); }
    FirstPurchasePopup* Offer() { return driver.GetEngine().Scenes().FindObjectOfType<FirstPurchasePopup>(); }
    RewardPopup* Popup() { return driver.GetEngine().Scenes().FindObjectOfType<RewardPopup>(); }
    // Counts claims in the client's request log, so refused ones are included.
    std::size_t Claims() const { return Count(testsupport::ReadAll(Logger::PATH_REQUEST_LOG()), "/gettimedreward"); }
    bool ErrorShown() {
        const auto* error = driver.GetEngine().Scenes().FindObjectOfType<ErrorPopup>();
        return error && error->IsShow();
    }

    // Starts level with the server's clock, which the base class has already built by then. As
    // neither moves by itself, the countdown can be compared to the exact second.
    std::int64_t clientSeconds = clock.Now();
    TimeReward* reward = nullptr;
};

TEST_F(InTheLobby, ADueRewardIsClaimedOnceAndTheServersRecordAppliedOnOk) {
    EnterLobbyWithRewardIn(0);
    EXPECT_TRUE(reward->IsReady());
    EXPECT_FALSE(engine::GameObject::Find("TimedRewardTime")) << "the countdown hides while the reward is ready";
    const std::int64_t before = Balance();
    Click("CollectTimedReward");
    // The second press comes while the first claim may still be unanswered; the request count
    // below shows that it was dropped.
    Click("CollectTimedReward");
    ASSERT_TRUE(driver.RunUntil([this] { return Popup() != nullptr && Popup()->IsShow(); }, 5));
    EXPECT_EQ(Claims(), 1u) << "a second press while the claim is in flight sends nothing";
    EXPECT_EQ(Balance(), before) << "nothing is applied before OK";
    // Read before OK, since applying the server's record may change the level that the popup's
    // amount was worked out from.
    const int level = Player::Instance()->Model().Level();
    const engine::GameObject* coins = Popup()->Owner().FindDescendant("Coins");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->GetComponentInChildren<engine::Text>()->text,
              Tarvo_Utility::FormatStringNumberWithSpace(level * TimeReward::COINS_PER_LEVEL));

    Click("Ok");
    EXPECT_GT(Balance(), before);
    EXPECT_FALSE(reward->IsReady()) << "waiting for the server's next due time";
    driver.RunFrames(1);
    // No clock has moved since the claim, so the new countdown shows the server's whole waiting
    // period.
    EXPECT_EQ(Countdown(),
              TimeReward::FormatLeft(static_cast<double>(testsupport::ShippedServerSettings().timedRewardSeconds)));
}

TEST_F(InTheLobby, ARewardNotDueCountsDownEachSecondAndTurnsReadyAtZero) {
    EnterLobbyWithRewardIn(3600);
    EXPECT_FALSE(reward->IsReady());
    EXPECT_EQ(Countdown(), "01:00:00");
    // The button can still be clicked before the time is up; it is the reward that must hold back
    // the request.
    Click("CollectTimedReward");
    EXPECT_EQ(Claims(), 0u) << "not ready: no claim";
    clientSeconds += 1;
    driver.RunFrames(1);
    EXPECT_EQ(Countdown(), "00:59:59");
    // 1 + 3599 makes the full 3600 seconds, so this also checks that exactly zero left counts as
    // ready.
    clientSeconds += 3599;
    driver.RunFrames(1);
    EXPECT_TRUE(reward->IsReady());
}

TEST_F(InTheLobby, AClaimTheServerRefusesShowsItsErrorGrantsNothingAndMayBeMadeAgain) {
    EnterLobbyWithRewardIn(3600);
    // The client now believes the reward is an hour overdue, 3600 - 7200, while for the server it
    // is still an hour away.
    clientSeconds += 7200;  // the device's clock runs ahead of the server's
    driver.RunFrames(1);
    ASSERT_TRUE(reward->IsReady());
    const std::int64_t before = Balance();
    Click("CollectTimedReward");
    ASSERT_TRUE(driver.RunUntil([this] { return ErrorShown(); }, 5));
    // Gives a reward popup that wrongly followed the error a few frames to appear before its
    // absence is checked.
    driver.RunFrames(10);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(Balance(), before);
    EXPECT_FALSE(reward->IsSending());

    Click("ResetBtn");
    Click("CollectTimedReward");
    // The refused claim is in the log too, so the second press brings the count to 2.
    EXPECT_TRUE(driver.RunUntil([this] { return Claims() == 2; }, 5)) << "the press after a refusal claims again";
}

TEST_F(InTheLobby, TheServerGoneMidClaimShowsTheFailureAndEndsTheClaim) {
    EnterLobbyWithRewardIn(0);
    const std::int64_t before = Balance();
    // Called directly because Click runs two frames afterwards, in which the answer could arrive
    // before the server is stopped.
    reward->TryGetReward();
    // TearDown stops the server again, so Stop has to accept a second call.
    server.Stop();
    ASSERT_TRUE(driver.RunUntil([this] { return ErrorShown(); }, 60));
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(Balance(), before);
    EXPECT_FALSE(reward->IsSending()) << "the player may claim again";
}

TEST_F(InTheLobby, ALinkTheSystemCannotOpenShowsItsAddressUntilClosed) {
    // Stands in for a system that cannot open links: returning false is what makes the client fall
    // back to the popup.
    engine::Application::SetUrlOpener([](const std::string&) { return false; });
    EnterLobbyWithRewardIn(3600);
    Click("OpenOptions");
    Click("Help");
    const auto* popup = driver.GetEngine().Scenes().FindObjectOfType<LinkPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsShow());
    EXPECT_EQ(popup->Description->text, OptionLinks::Current().supportEmail);
    Click("CloseLink");
    EXPECT_EQ(driver.GetEngine().Scenes().FindObjectOfType<LinkPopup>(), nullptr);
    // The opener outlives the fixture, so the empty function keeps this failing one out of later
    // tests.
    engine::Application::SetUrlOpener({});
}

TEST_F(InTheLobby, TheStarterPackIsOfferedAtALobbyStartOnceARun) {
    // The fixture raised the flag to keep the first lobby clear; lowering it now makes the next
    // lobby start the one that offers.
    FirstPurchasePopup::IsShowInSession = false;
    EnterLobbyWithRewardIn(3600);
    ASSERT_TRUE(driver.RunUntil([this] { return Offer() != nullptr && Offer()->IsShow(); }, 5));
    const engine::GameObject* gems = Offer()->Owner().FindDescendant("Gems");
    ASSERT_NE(gems, nullptr);
    // The amount comes from the loaded assortment; a "0" would mean the popup was shown unfilled.
    EXPECT_NE(gems->GetComponentInChildren<engine::Text>()->text, "0") << "the pack of the assortment";
    Click("HideOffer");
    EXPECT_EQ(Offer(), nullptr);
    // Going through a machine makes the next lobby a true new start, where an offer tied to the
    // scene and not to the run would come back.
    SceneController::Instance()->LoadScene("AFRICA");
    ASSERT_TRUE(RunUntilScene("AFRICA"));
    EnterLobbyWithRewardIn(3600);
    // The offer may take a moment to open, so its absence counts only after some time has passed.
    driver.RunFor(1);
    EXPECT_EQ(Offer(), nullptr) << "once a run";
}

// The social invitation: at a lobby start, once a run, and the login button
// it has behind it logs in, which closes it and puts the logout in its place.
TEST_F(InTheLobby, TheSocialInvitationIsOfferedOnceARunAndClosesWhenTheLoginGoesThrough) {
    FacebookRewardPopup::IsShowInSession = false;
    EnterLobbyWithRewardIn(3600);
    // Looks the popup up on each call, so it stays usable after the popup has been closed or
    // removed.
    const auto invitationShown = [this] {
        const auto* invitation = driver.GetEngine().Scenes().FindObjectOfType<FacebookRewardPopup>();
        return invitation && invitation->IsShow();
    };
    ASSERT_TRUE(invitationShown());
    const std::int64_t before = Balance();
    Click(FacebookRewardPopup::LOGIN);
    ASSERT_TRUE(driver.RunUntil([this] { return engine::GameObject::Find("ConfirmLogin") != nullptr; }, 5));
    Click("ConfirmLogin");
    // The popup is not closed by the test: it must go by itself once the login has gone through.
    ASSERT_TRUE(driver.RunUntil([&] { return !invitationShown(); }, 10));
    EXPECT_GT(Balance(), before) << "the server's link reward";
    EXPECT_EQ(engine::GameObject::Find("SocialLogin"), nullptr);
    ASSERT_NE(engine::GameObject::Find("SocialLogout"), nullptr);
    EXPECT_TRUE(engine::GameObject::Find("SocialLogout")->GetComponent<engine::Button>()->interactable);

    // The second visit checks two things at once: the flag still holds the invitation back, and
    // the login survived the change of scene.
    SceneController::Instance()->LoadScene("AFRICA");
    ASSERT_TRUE(RunUntilScene("AFRICA"));
    EnterLobbyWithRewardIn(3600);
    driver.RunFor(1);
    EXPECT_FALSE(invitationShown()) << "once a run";
    EXPECT_EQ(engine::GameObject::Find("SocialLogin"), nullptr) << "still logged in";
}

TEST_F(InTheLobby, TheSocialInvitationOpensOverAPopupAlreadyUp) {
    FacebookRewardPopup::IsShowInSession = true;  // not offered at the lobby's start
    EnterLobbyWithRewardIn(3600);
    PurchaseDialog* dialog = ToolBox::UI->ShowPopup<PurchaseDialog>();
    ASSERT_NE(dialog, nullptr);
    dialog->Show();
    // The popup is still hidden, so the search is told to include inactive objects.
    engine::GameObject* hidden = driver.GetEngine().Scenes().FindObject("FacebookRewardPopup", true);
    ASSERT_NE(hidden, nullptr);
    auto* invitation = hidden->GetComponent<FacebookRewardPopup>();
    invitation->Show();
    // Sibling positions can be compared only under one parent, hence the check before the order is
    // tested.
    ASSERT_EQ(invitation->Owner().Parent(), dialog->Owner().Parent());
    EXPECT_GT(invitation->Owner().SiblingIndex(), dialog->Owner().SiblingIndex()) << "drawn over the dialog";
}

TEST_F(InTheLobby, WritingTheAvatarRedrawsTheLobbysAndNoneBringsBackTheDefault) {
    EnterLobbyWithRewardIn(3600);
    const engine::GameObject* avatar = engine::GameObject::Find("OpenProfile");
    ASSERT_NE(avatar, nullptr);
    const auto* image = avatar->GetComponent<engine::Image>();
    // Holding the default sprite keeps it alive while another is shown, so the last comparison can
    // ask for the very same object.
    const std::shared_ptr<const engine::Sprite> standard = image->sprite;
    ASSERT_TRUE(standard);
    const std::shared_ptr<const engine::Sprite> chosen = engine::Sprite::SolidColor(8, 8, {0, 1, 0, 1});
    Player::Instance()->Model().SetAvatar(chosen);
    EXPECT_EQ(image->sprite, chosen);
    // Null means no avatar of the player's own; the image must fall back to the default and not go
    // blank.
    Player::Instance()->Model().SetAvatar(nullptr);
    EXPECT_EQ(image->sprite, standard);
}

}  // namespace
