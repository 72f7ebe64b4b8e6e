/*
 * Takes the game's social login through its outcomes against the server in this process: linking,
 * refusal, network errors, the choice between two accounts that both hold progress, resuming a
 * kept session, and the invitation popup. SetUp configures the hooks and the social library first,
 * then loads the scene that creates the manager, then fetches tokens and the player, and last
 * waits for the library. A login runs from the manager to the local network's dialog, which
 * `answer` replies to, on to the server's link request, and then to the requests for name, picture
 * and friends. Results are read from four places: the player model, the server's record, the log
 * lines and the analytics file.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/testing/TestDriver.h"
#include "engine/time/Time.h"
#include "game/economy/Player.h"
#include "game/economy/RewardPopup.h"
#include "game/foundation/Tarvo_Utility.h"
#include "game/net/ServerAction.h"
#include "game/net/ServerInfo.h"
#include "game/net/records/RecordReader.h"
#include "game/scenes/SocialTemplates.h"
#include "game/scenes/UITemplates.h"
#include "game/services/GARequests.h"
#include "game/services/social/FacebookManager.h"
#include "game/services/social/FacebookMergePopup.h"
#include "game/services/social/FacebookRewardPopup.h"
#include "game/ui/ErrorPopup.h"
#include "game/ui/InitUI.h"
#include "game/ui/SessionUIBridge.h"
#include "platform/analytics/LocalAnalytics.h"
#include "platform/social/LocalSocial.h"
#include "platform/social/SocialTestUsers.h"
#include "server/GameServer.h"
#include "server/admin/AdminCommands.h"
#include "server/storage/Database.h"
#include "tests/integration/server/ApiClient.h"
#include "tests/support/JsonLines.h"
#include "tests/support/ServerTestSettings.h"
#include "tests/support/TempFolder.h"

using engine::GameObject;
using platform::LocalSocial;

namespace {

// The game's social login against the reference server in this process: a
// scene with its UI root and social manager, the local social network (its
// login dialog answered by the test) as the first test user, and a fresh
// device account whose record the player model holds.
class SocialLogin : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine::DataFolder::Use(dir.File("data")));
        settings = testsupport::ShippedServerSettings();
        // The server comes first, as the address given to ServerInfo needs its port.
        server.Start(settings, testsupport::ServerOptionsIn(dir));
        const std::string origin = "http://127.0.0.1:" + std::to_string(server.Port());
        ServerInfo::Configure({origin + "/slots-app/api", settings.clientCredentials, origin + "/isalive"});
        UseSocialSecret(settings.socialTokenSecret);
        Player::SetSocialLogin(&FacebookManager::PlayerHook());
        // The events go to a file in the test's folder, where DesignEvents() reads them back.
        GARequests::Start(std::make_shared<platform::LocalAnalytics>(dir.File("analytics.jsonl")));

        // The templates are registered before the scene loads, so they are there for the popups
        // that logins and errors bring up.
        UITemplates::Register(driver.GetEngine().GetResources());
        SocialTemplates::Register(driver.GetEngine().GetResources());
        driver.GetEngine().Scenes().Register("StartScene", [](engine::Scene& scene) {
            scene.CreateObject("Canvas").AddComponent<InitUI>();
            scene.CreateObject("FacebookManager").AddComponent<FacebookManager>();
        });
        driver.GetEngine().Scenes().LoadSceneAsync("StartScene");
        // The scene loads asynchronously, and the manager's instance exists only after its object
        // has been created.
        driver.RunFrames(2);
        manager = FacebookManager::Instance();
        ASSERT_NE(manager, nullptr);
        logins = manager->OnFBLogin.Subscribe([this] { ++loginsFired; });
        // The listener gets views of the text, so it stores copies, which stay valid after the
        // call returns.
        logLines = engine::Log::AddListener(
            [this](engine::LogLevel, std::string_view message, std::string_view) { log.emplace_back(message); });

        // Bound before the session starts, so that errors from the very first request on reach the
        // error popup.
        SessionUIBridge::Bind(*ServerInfo::Instance());
        ServerInfo::Instance()->InitServer();
        ASSERT_TRUE(driver.RunUntil([] { return ServerInfo::Instance()->IsInit(); }, 10));
        LoadPlayer();
        // The library is waited for last, after the player is loaded, so a test starts with
        // tokens, player and social library all ready.
        ASSERT_TRUE(driver.RunUntil([] { return FacebookManager::IsInit(); }, 5));
    }

    // Undoes the hooks that live outside the fixture. The log listener and the library's factory
    // both capture this object and must not be called once it is gone. The manager may be null
    // when SetUp stopped early.
    void TearDown() override {
        engine::Log::RemoveListener(logLines);
        if (manager) manager->OnFBLogin.Unsubscribe(logins);
        FacebookManager::Configure({});
        Player::SetSocialLogin(nullptr);
        GARequests::Stop();
    }

    // The library for the run, signing with `secret`; its dialog is answered with `answer`.
    void UseSocialSecret(const std::string& secret) {
        // The secret is captured by value, because the factory may run after this call has
        // returned. The dialog's handler reads `answer` when the dialog opens, so a test can
        // change the reply between two logins without a new library.
        FacebookManager::Configure({"test-app", "https://example.org/play", [this, secret] {
                                        auto made = std::make_unique<LocalSocial>(
                                            user, secret, LocalSocial::TimeSource(), [this](LocalSocial& asked) {
                                                if (answer) asked.AnswerLogin(*answer);
                                            });
                                        // The caller owns the library; `social` only points at the
                                        // newest one, so it must not be kept across a change of
                                        // library.
                                        social = made.get();
                                        return made;
                                    }});
    }

    void LoadPlayer() {
        bool loaded = false;
        ServerInfo::Instance()->GET(ServerAction::PLAYER_DATA, *manager, [&loaded](const auto& text) {
            // A failed assertion here leaves just this callback. `loaded` then stays false, and
            // the wait below fails the test.
            ASSERT_TRUE(text);
            Player::Instance()->Model().SetPlayerData(*RecordReader::Read<BaseResponsePlayer>(*text));
            loaded = true;
        });
        ASSERT_TRUE(driver.RunUntil([&loaded] { return loaded; }, 5));
    }

    // Logs in and runs until nothing is in flight any more.
    void LogIn() {
        manager->FBLogin();
        Settle();
    }

    void Settle() {
        // The first frames let requests start, or nothing would be in flight yet and the wait
        // would end at once. The last three let the answers reach the model and the popups.
        driver.RunFrames(2);
        ASSERT_TRUE(driver.RunUntil([this] { return driver.GetEngine().Http().InFlight() == 0; }, 10));
        driver.RunFrames(3);
    }

    // Another device whose account is linked to the test user and holds
    // level 30, 1 000 000 coins and 50 gems.
    void LinkAnotherDeviceWithProgress() {
        // Fetching tokens with no earlier ones creates a new account on the server, and the link
        // request then ties it to the test user.
        testsupport::ApiClient other("127.0.0.1", server.Port());
        ASSERT_EQ(other.FetchTokens(settings.clientCredentials)->status, 200);
        // Signed by the library itself, with the secret the server also uses, so the server
        // accepts it as a real login.
        const std::string token = social->SignToken(user.userId, std::time(nullptr));
        ASSERT_EQ(other.Post("/fbauth", {{"userId", user.userId}, {"token", token}})->status, 200);
        // Opens the running server's own database file, so the progress set here is what the
        // server offers when the client logs in.
        slotserver::Database db(dir.File("server.db"));
        slotserver::AdminCommands admin(db);
        // The account just created is the newest one, so "latest" means the other device and not
        // the client's.
        const std::int64_t id = admin.ResolvePlayer("latest");
        admin.SetLevel(id, 30);
        admin.SetBalance(id, 1000000);
        admin.SetGems(id, 50);
    }

    // The client's account as the server keeps it.
    nlohmann::json ServerRecord() {
        // A failed request and a timeout both end as "{}", which still parses; the missing field
        // then fails the comparison in the test.
        std::optional<std::string> answer;
        ServerInfo::Instance()->GET(
            ServerAction::PLAYER_DATA, *manager,
            [&answer](const std::optional<std::string>& text) { answer = text.value_or("{}"); });
        EXPECT_TRUE(driver.RunUntil([&answer] { return answer.has_value(); }, 5));
        return nlohmann::json::parse(answer.value_or("{}"));
    }

    // The analytics design events reported so far, in order.
    std::vector<std::string> DesignEvents() const {
        std::vector<std::string> ids;
        for (const auto& line : testsupport::ReadJsonLines(dir.File("analytics.jsonl"))) {
            // The file holds other kinds of events too; only the design ones are kept, in the
            // order they were written.
            if (line["kind"] == "design") ids.push_back(line["id"]);
        }
        return ids;
    }

    // Null when no merge popup is in the scene, which is how tests check that it has closed.
    FacebookMergePopup* MergePopup() { return driver.GetEngine().Scenes().FindObjectOfType<FacebookMergePopup>(); }

    // Compares whole lines, so a message that merely contains the text does not count.
    bool Logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }

    testsupport::TempFolder dir;
    engine::TestDriver driver;
    slotserver::ServerSettings settings;
    slotserver::GameServer server;
    platform::SocialProfile user = platform::SocialTestUsers::All().front();
    // None: the dialog stays up until the test answers it.
    std::optional<LocalSocial::LoginAnswer> answer = LocalSocial::LoginAnswer::Accept;
    LocalSocial* social = nullptr;
    FacebookManager* manager = nullptr;
    engine::Event<>::Id logins = 0;
    int loginsFired = 0;
    engine::Log::ListenerId logLines = 0;
    std::vector<std::string> log;
};

TEST_F(SocialLogin, AFirstLoginLinksTheAccountAndFillsNameEmailPictureAndFriends) {
    const std::int64_t before = Player::Instance()->Model().Balance();
    LogIn();
    const PlayerModel& player = Player::Instance()->Model();
    EXPECT_EQ(loginsFired, 1);
    EXPECT_EQ(player.FB_Data().fbUserId, user.userId);
    // The coins for linking are added once to the balance held before the login.
    EXPECT_EQ(player.Balance(), before + settings.socialLinkCoins);
    const RewardPopup* reward = driver.GetEngine().Scenes().FindObjectOfType<RewardPopup>();
    ASSERT_NE(reward, nullptr) << "the link's coins are shown";
    EXPECT_TRUE(reward->IsShow());
    EXPECT_EQ(reward->Owner().FindDescendant("Coins")->GetComponentInChildren<engine::Text>()->text,
              Tarvo_Utility::FormatStringNumberWithSpace(settings.socialLinkCoins));
    EXPECT_EQ(player.Name(), user.firstName);
    EXPECT_EQ(player.Email(), user.email);
    EXPECT_NE(Player::Instance()->Model().Avatar(), nullptr);
    EXPECT_EQ(ServerRecord()["name"], user.firstName);  // the graph's name went to the server
    ASSERT_EQ(Player::Instance()->Model().Friends().size(), user.friends.size());
    for (const Friend& item : Player::Instance()->Model().Friends()) {
        ASSERT_NE(item.Avatar, nullptr) << item.Id;
        // The friends' pictures must have arrived as well, at the size the manager asks for.
        EXPECT_EQ(item.Avatar->Width(), FacebookManager::PICTURE_SIZE);
    }
}

// Each way a login can fail ends with its log line; the account, the player
// model and the slot list stay as they were, and OnFBLogin does not fire.
TEST_F(SocialLogin, ARefusedCancelledOrRejectedLoginChangesNothing) {
    // One failing login: what the dialog answers, whether the library signs with a foreign key,
    // and the log line that must follow.
    struct Case {
        const char* what;
        LocalSocial::LoginAnswer answer;
        std::string tokenSecret;  // empty: the server's own
        std::string line;
    };
    const std::vector<Case> cases = {
        {"refused", LocalSocial::LoginAnswer::Refuse, "",
         "Facebook login failed: " + std::string(LocalSocial::PERMISSIONS_REFUSED)},
        {"cancelled", LocalSocial::LoginAnswer::Cancel, "", FacebookManager::NOT_LOGGED_IN},
        {"rejected by the server", LocalSocial::LoginAnswer::Accept, "not-the-servers-key",
         FacebookManager::LINK_REFUSED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.tokenSecret.empty()) {
            UseSocialSecret(c.tokenSecret);
            // The scene started only the library it was loaded with, so this one is started by
            // hand and given one update before the login.
            social->Init("test-app", std::nullopt, {}, {});
            social->Update();
        }
        answer = c.answer;
        // A copy, not a reference: it has to keep the old values while the login may change the
        // model.
        const BaseResponsePlayer before = Player::Instance()->Model().Data();
        // Emptied for each case, so that a line logged by an earlier case cannot pass for this
        // one's.
        log.clear();
        LogIn();
        EXPECT_TRUE(Logged(c.line));
        EXPECT_EQ(loginsFired, 0);
        // Only the server's refusal is the session's to show.
        auto* error = driver.GetEngine().Scenes().FindObjectOfType<ErrorPopup>();
        // Cases one and two end inside the social library and show no error. In the third, the
        // dialog is accepted and the server turns the token down, which is an error of the
        // session.
        EXPECT_EQ(error != nullptr && error->IsShow(), !c.tokenSecret.empty());
        if (error) error->ResetBtn();
        const PlayerModel& player = Player::Instance()->Model();
        EXPECT_EQ(player.FB_Data().fbUserId, "");
        EXPECT_EQ(player.Balance(), before.balance);
        EXPECT_EQ(player.Name(), before.name);
        // Asks the server as well, since the model alone would not show a link made there by
        // mistake.
        EXPECT_EQ(ServerRecord()["fbUserId"], "");
        EXPECT_EQ(ServerRecord()["balance"], before.balance);
    }
}

TEST_F(SocialLogin, AGraphErrorLeavesTheNameAndEmailAsTheServerGaveThem) {
    const BaseResponsePlayer before = Player::Instance()->Model().Data();
    // Hits the first request after the login, the one for name and e-mail. The link is already
    // made by then, so OnFBLogin still fires and the friends still load.
    social->FailNextRequest("the network is down");
    LogIn();
    EXPECT_TRUE(Logged("Facebook name and e-mail: the network is down"));
    EXPECT_EQ(loginsFired, 1);
    EXPECT_EQ(Player::Instance()->Model().Name(), before.name);
    EXPECT_EQ(Player::Instance()->Model().Email(), before.email);
    EXPECT_EQ(ServerRecord()["name"], before.name);
    EXPECT_EQ(Player::Instance()->Model().Friends().size(), user.friends.size()) << "only the one request failed";
}

TEST_F(SocialLogin, EveryLoginOfTheRunAppendsTheFriendsAgain) {
    LogIn();
    manager->FBLogout();
    LogIn();
    const std::vector<Friend>& friends = Player::Instance()->Model().Friends();
    // The second login adds to the list and does not replace it. With 3 friends the list would
    // hold 6, and entry 4 would be friend 4 % 3 = 1 again.
    ASSERT_EQ(friends.size(), 2 * user.friends.size());
    for (std::size_t i = 0; i < friends.size(); ++i) EXPECT_EQ(friends[i].Id, user.friends[i % user.friends.size()].id);
    EXPECT_EQ(loginsFired, 2);
}

TEST_F(SocialLogin, APictureThePlayerChoseStaysTheAvatarThroughTheLogin) {
    PlayerModel& player = Player::Instance()->Model();
    const std::shared_ptr<engine::Sprite> chosen = engine::Sprite::SolidColor(64, 64, {1, 0, 0, 1});
    player.SetAvatar(chosen);
    // The sprite and the stored file name are set together, as after the player has picked a
    // picture.
    player.LocalStorage().LocalImage = "the chosen picture's file";
    LogIn();
    EXPECT_EQ(player.FB_Data().fbUserId, user.userId);
    // Compares the pointers: it must be the very same sprite, not one that looks like it.
    EXPECT_EQ(player.Avatar(), chosen);
}

TEST_F(SocialLogin, ALinkedPlayersFriendsAreFetchedWhenTheNextRunResumesTheLogin) {
    LogIn();
    // The token a finished login leaves behind, with which the next run resumes without a dialog.
    const std::string token = FacebookManager::AuthToken().value_or("");
    Player::Instance()->Model().Friends().clear();  // what a new run knows
    UseSocialSecret(settings.socialTokenSecret);  // the new run's library
    FacebookManager::Init(token);
    Settle();
    ASSERT_TRUE(FacebookManager::IsLogin());
    // The list was emptied above, so this count proves a new fetch.
    EXPECT_EQ(Player::Instance()->Model().Friends().size(), user.friends.size());
}

// Both accounts hold progress: the merge popup shows both sides, and the
// server keeps exactly the side chosen.
class MergeChoice : public SocialLogin, public ::testing::WithParamInterface<SideData> {};

// Runs once for each side. The login stops at the popup, both buttons are pressed in the same
// frame, and then the server's record, the player model and the analytics must all agree on the
// first press.
TEST_P(MergeChoice, KeepsExactlyTheChosenSide) {
    LinkAnotherDeviceWithProgress();
    // The device's side as it was before the login, and the expected result when that side is
    // chosen.
    const BaseResponsePlayer device = Player::Instance()->Model().Data();
    LogIn();
    FacebookMergePopup* popup = MergePopup();
    ASSERT_NE(popup, nullptr);
    // With a choice still open the login is not finished, so the event has to wait for it.
    EXPECT_EQ(loginsFired, 0);
    EXPECT_EQ(ServerRecord()["fbUserId"], "");  // the offer changes nothing
    // A label that is not there reads as "?", so the comparison fails with a clear text and no
    // null object is used.
    const auto shown = [](const char* name) {
        const GameObject* object = GameObject::Find(name);
        return object ? object->GetComponentInChildren<engine::Text>()->text : std::string("?");
    };
    EXPECT_EQ(shown("SocialLevel"), "30");
    EXPECT_EQ(shown("SocialCoins"), "1000000");
    EXPECT_EQ(shown("SocialGems"), "50");
    EXPECT_FALSE(shown("SocialDate").empty());
    EXPECT_EQ(shown("DeviceLevel"), std::to_string(device.level));
    EXPECT_EQ(shown("DeviceCoins"), std::to_string(device.balance));
    EXPECT_EQ(shown("DeviceGems"), std::to_string(device.cristalBalance));

    int choices = 0;
    const auto counted = FacebookMergePopup::OnChoseSide.Subscribe([&choices](SideData) { ++choices; });
    // The other button pressed in the same frame decides nothing.
    if (GetParam() == SideData::FbSide) {
        popup->ToFBAcc();
        popup->ToLocalAcc();
    } else {
        popup->ToLocalAcc();
        popup->ToFBAcc();
    }
    // The event is static and its handler refers to the local counter, so it is removed before the
    // test returns.
    FacebookMergePopup::OnChoseSide.Unsubscribe(counted);
    EXPECT_EQ(choices, 1);
    Settle();
    EXPECT_EQ(loginsFired, 1);
    EXPECT_EQ(MergePopup(), nullptr);

    // The expected record: the social side gives 30, 1000000 and 50, the device's side its own
    // values from before. The account ends up linked to the test user either way.
    const bool social = GetParam() == SideData::FbSide;
    const int level = social ? 30 : device.level;
    const std::int64_t coins = social ? 1000000 : device.balance;
    const std::int64_t gems = social ? 50 : device.cristalBalance;
    const nlohmann::json record = ServerRecord();
    EXPECT_EQ(record["level"], level);
    EXPECT_EQ(record["balance"], coins);
    EXPECT_EQ(record["cristalBalance"], gems);
    EXPECT_EQ(record["fbUserId"], user.userId);
    const PlayerModel& player = Player::Instance()->Model();
    EXPECT_EQ(player.Level(), level);
    EXPECT_EQ(player.Balance(), coins);
    EXPECT_EQ(player.CristalBalance(), gems);
    const std::string choice = social ? "Interact:ProfileSelect:ToFBAcc" : "Interact:ProfileSelect:ToLocalAcc";
    // The whole list is compared, so a second choice event from the ignored button, or a wrong
    // order, would fail as well.
    EXPECT_EQ(DesignEvents(),
              (std::vector<std::string>{"Alert:SocialConect", "Alert:ProfileSelect", choice, "Social:Connect:Enable"}));
}

INSTANTIATE_TEST_SUITE_P(Sides, MergeChoice, ::testing::Values(SideData::FbSide, SideData::LocalSide),
                         [](const auto& info) {
                             // Gives each run a readable name instead of a bare index.
                             return std::string(info.param == SideData::FbSide ? "FbSide" : "LocalSide");
                         });

// The game stands still under the login dialog and gets back the time scale
// it had: a window open behind the dialog still holds the game.
TEST_F(SocialLogin, TheGameStandsStillUnderTheDialogAndGetsItsTimeScaleBack) {
    // With no answer set, the dialog stays up until the test answers it below.
    answer.reset();
    // The 0 matters: code that simply put the scale back to 1 would pass the first round and fail
    // the second, where the game was already held.
    for (const float before : {1.0f, 0.0f}) {
        engine::Time::SetTimeScale(before);
        manager->FBLogin();
        ASSERT_TRUE(social->IsAskingLogin());
        EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
        social->AnswerLogin(LocalSocial::LoginAnswer::Cancel);
        EXPECT_EQ(engine::Time::TimeScale(), before);
        // Lets the cancelled login finish before the next round starts another one.
        driver.RunFrames(2);
    }
}

// A session the library resumes from a kept token while the server knows no
// link for this player is logged out when the library has started.
TEST_F(SocialLogin, AResumedSessionTheServerDoesNotKnowIsLoggedOut) {
    UseSocialSecret(settings.socialTokenSecret);
    int logouts = 0;
    manager->OnFBLogout.Subscribe([&logouts] { ++logouts; });
    // The token is properly signed, so the library accepts it and counts as logged in right away.
    // The server's record for this player has no link, and the frames that follow must end the
    // session.
    FacebookManager::Init(social->SignToken(user.userId, std::time(nullptr)));
    EXPECT_TRUE(FacebookManager::IsLogin());
    driver.RunFrames(2);
    EXPECT_FALSE(FacebookManager::IsLogin());
    EXPECT_EQ(logouts, 1);
}

// A login from the invitation that the player cancels leaves it open, its
// button back after a second; one that goes through closes it.
TEST_F(SocialLogin, TheInvitationsButtonComesBackAfterASecondAndALoginClosesIt) {
    FacebookRewardPopup& popup =
        SocialTemplates::BuildRewardPopup(driver.GetEngine().Scenes().ActiveScene().CreateObject("UI"));
    driver.RunFrames(1);
    popup.Show();
    ASSERT_TRUE(popup.IsShow());
    answer = LocalSocial::LoginAnswer::Cancel;
    popup.Login();
    // The button goes dead at the press. It is then checked at 0.9 s and at 1.1 s, which puts its
    // return around the one second mark.
    EXPECT_FALSE(popup.loginButton->interactable);
    driver.RunFor(0.9);
    EXPECT_FALSE(popup.loginButton->interactable);
    driver.RunFor(0.2);
    EXPECT_TRUE(popup.loginButton->interactable);
    EXPECT_TRUE(popup.IsShow());

    answer = LocalSocial::LoginAnswer::Accept;
    popup.Login();
    // An accepted login needs its requests answered before the popup can close, unlike the
    // cancelled one, which needed time alone.
    Settle();
    EXPECT_EQ(loginsFired, 1);
    EXPECT_FALSE(popup.IsShow());
    // A static flag that outlasts this test, so it is put back for the tests that follow.
    FacebookRewardPopup::IsShowInSession = false;
}

TEST_F(SocialLogin, TheRewardInvitationIsNeverShownWhileLoggedIn) {
    LogIn();
    GameObject& root = driver.GetEngine().Scenes().ActiveScene().CreateObject("Reward");
    auto& popup = root.AddComponent<FacebookRewardPopup>();
    root.SetActive(false);
    // Cleared first, so an earlier showing cannot be the reason the popup stays away; what remains
    // is the login.
    FacebookRewardPopup::IsShowInSession = false;
    popup.Show();
    EXPECT_FALSE(popup.IsShow());
    // A showing that was turned down must not be counted as the session's one either.
    EXPECT_FALSE(FacebookRewardPopup::IsShowInSession);
}

}  // namespace
