/*
 * Runs the client's session and a real server in one process and checks how they behave together:
 * token fetching and refresh, refused credentials, and a server that goes away and returns. The
 * fixture starts the server, points ServerInfo at the port it got, and the tests then advance
 * frames through the driver until an answer or a flag appears. Two clocks are in play: the server
 * reads serverClock, which a test moves by hand, while the driver moves the client's. ServerInfo
 * and Player are singletons, so the fixture deletes them after the test, before the driver and the
 * server go.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/DataFolder.h"
#include "engine/testing/TestDriver.h"
#include "game/economy/Player.h"
#include "game/foundation/Logger.h"
#include "game/net/ServerAction.h"
#include "game/net/ServerInfo.h"
#include "game/net/UtcTime.h"
#include "game/net/records/RecordReader.h"
#include "server/GameServer.h"
#include "server/core/ManualClock.h"
#include "tests/support/ServerTestSettings.h"
#include "tests/support/TempFolder.h"

namespace {

// Keeps each error text in order in shown, while onScreen says whether one is up now, so a test
// can tell an error that appeared once from one that is still open.
class RecordingUI final : public ISessionUI {
public:
    void ShowError(const std::string& text, bool) override {
        shown.push_back(text);
        onScreen = true;
    }
    void CloseError() override { onScreen = false; }
    void ShowUpdatePrompt() override {}
    void HidePleaseWait() override {}
    std::vector<std::string> shown;
    bool onScreen = false;
};

// The reference server in-process on a free loopback port, on a clock the
// test moves, and the client's session against it on the virtual clock.
class SessionAgainstServer : public ::testing::Test {
protected:
    void SetUp() override {
        settings = testsupport::ShippedServerSettings();
        options.dbPath = folder / "server.db";
        options.modelsDir = testsupport::SourceDir() / "assets" / "models";
        options.logPath = folder / "server.log";
        options.clock = &serverClock;
        // Port 0 asks the system for a free port. The origin below is built from the number
        // StartServer read back, so the server has to start before ServerInfo is configured.
        StartServer(0);
        ASSERT_TRUE(engine::DataFolder::Use(folder / "data"));
        const std::string origin = "http://127.0.0.1:" + std::to_string(port);
        ServerInfo::Configure({origin + "/slots-app/api", settings.clientCredentials, origin + "/isalive"});
    }
    void TearDown() override {
        ServerInfo::Delete();
        Player::Delete();
        // The client's kept-alive connections go first, so the server stops at once.
        driver.reset();
        server.reset();
    }

    // A second call reuses the same settings and options, so the new server opens the same
    // database file and still has the accounts of the one before.
    void StartServer(int onPort) {
        options.port = onPort;
        server = std::make_unique<slotserver::GameServer>();
        server->Start(settings, options);
        port = server->Port();
    }

    // Sends GET /player and runs frames until its callback ran.
    std::optional<std::string> GetPlayer() {
        // The outer optional says whether the callback ran, the inner one whether it brought a
        // text. With one level, "no answer yet" and "the request failed" would look the same. The
        // caller gets nullopt for both, but a timeout also fails the test here.
        std::optional<std::optional<std::string>> answer;
        ServerInfo::Instance()->GET(ServerAction::PLAYER_DATA, *ServerInfo::Instance(),
                                    [&answer](const std::optional<std::string>& text) { answer = text; });
        EXPECT_TRUE(driver->RunUntil([&answer] { return answer.has_value(); }, 10));
        return answer.value_or(std::nullopt);
    }

    testsupport::TempFolder folder;
    slotserver::ServerSettings settings;
    slotserver::ManualClock serverClock{UtcTime::Now()};
    slotserver::ServerOptions options;
    std::unique_ptr<slotserver::GameServer> server;
    int port = 0;
    std::unique_ptr<engine::TestDriver> driver = std::make_unique<engine::TestDriver>();
};

TEST_F(SessionAgainstServer, FetchesTokensLoadsThePlayerAndRefreshesAnExpiredWorkTokenOnA401) {
    ServerInfo& info = *ServerInfo::Instance();
    info.InitServer();
    ASSERT_TRUE(driver->RunUntil([&info] { return info.IsInit(); }, 10));
    EXPECT_TRUE(info.NewUserFirstGame());
    // Read back from the file and not from the session, which shows that the tokens were stored.
    const std::optional<TokenHolder> first = TokenFile(ServerInfo::PATH_TO_TOKEN()).Load();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->AddressServer, info.ServerUrl());

    const std::optional<std::string> text = GetPlayer();
    ASSERT_TRUE(text);
    const std::optional<BaseResponsePlayer> record = RecordReader::Read<BaseResponsePlayer>(*text);
    ASSERT_TRUE(record);
    PlayerModel& player = Player::Instance()->Model();
    player.SetPlayerData(*record);
    EXPECT_EQ(player.Balance(), settings.startingBalance);
    EXPECT_EQ(player.Level(), settings.startingLevel);

    // The server's clock moves past the work token; the client's does not know.
    serverClock.Advance(settings.workTokenSeconds + 1);
    const std::optional<std::string> again = GetPlayer();
    ASSERT_TRUE(again);
    // The caller sees one successful answer: the 401, the refresh and the repeated request all
    // happen inside that one GET.
    EXPECT_EQ(info.LastResponse(), 200);
    const std::optional<TokenHolder> refreshed = TokenFile(ServerInfo::PATH_TO_TOKEN()).Load();
    ASSERT_TRUE(refreshed);
    EXPECT_NE(refreshed->workToken.id, first->workToken.id);

    const std::string requestLog = testsupport::ReadAll(Logger::PATH_REQUEST_LOG());
    // The refresh must be found in the request log, but neither the old work token's id nor the
    // new refresh token's id may be written there.
    EXPECT_NE(requestLog.find("/auth/refresh"), std::string::npos);
    EXPECT_EQ(requestLog.find(first->workToken.id), std::string::npos);
    EXPECT_EQ(requestLog.find(refreshed->refreshToken.id), std::string::npos);
}

TEST_F(SessionAgainstServer, RefusedCredentialsEndTheStartUpWaitWithoutAskingAgain) {
    // Replaces the fixture's configuration, so it comes before this test first takes the instance
    // and starts it.
    ServerInfo::Configure({"http://127.0.0.1:" + std::to_string(port) + "/slots-app/api",
                           "bm90OnRoaXM=", "http://127.0.0.1:" + std::to_string(port) + "/isalive"});
    ServerInfo& info = *ServerInfo::Instance();
    int failures = 0;
    info.Session().OnFailInit.Subscribe([&failures] { ++failures; });
    info.InitServer();
    ASSERT_TRUE(driver->RunUntil([&failures] { return failures > 0; }, 10));
    // Two more seconds of frames give a repeated attempt time to show up as a second failure.
    driver->RunFor(2);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(info.IsInit());
    EXPECT_TRUE(info.Session().CredentialsRefused());
}

TEST_F(SessionAgainstServer, AServerGoneMidSessionShowsNoConnectionAndTheWaitingRequestIsSentOnceOnItsReturn) {
    ServerInfo& info = *ServerInfo::Instance();
    RecordingUI ui;
    info.BindUI(&ui);
    info.InitServer();
    ASSERT_TRUE(driver->RunUntil([&info] { return info.IsInit(); }, 10));

    server.reset();
    std::vector<std::optional<std::string>> playerAnswers;
    info.GET(ServerAction::PLAYER_DATA, info,
             [&playerAnswers](const std::optional<std::string>& text) { playerAnswers.push_back(text); });
    // The waiting request calls back twice: first with nullopt when the connection is found lost,
    // then with the real text after the server is back.
    ASSERT_TRUE(driver->RunUntil([&playerAnswers] { return !playerAnswers.empty(); }, 10));
    EXPECT_EQ(playerAnswers[0], std::nullopt);
    EXPECT_EQ(ui.shown, (std::vector<std::string>{ServerSession::NO_INTERNET}));
    EXPECT_FALSE(info.Session().IsHasConnect());

    std::vector<std::optional<std::string>> slotAnswers;
    info.GET(ServerAction::SLOT_DATA, info,
             [&slotAnswers](const std::optional<std::string>& text) { slotAnswers.push_back(text); });
    // No frame has run since the GET, so the callback must have been called inside it.
    EXPECT_EQ(slotAnswers, (std::vector<std::optional<std::string>>{std::nullopt})) << "dropped, and told at once";
    driver->RunFor(1);

    // The same port again, because the client's configured address still names it.
    StartServer(port);
    ASSERT_TRUE(driver->RunUntil([&playerAnswers] { return playerAnswers.size() == 2; }, 10));
    ASSERT_TRUE(playerAnswers[1]);
    EXPECT_TRUE(RecordReader::Read<BaseResponsePlayer>(*playerAnswers[1]));
    EXPECT_FALSE(ui.onScreen);
    // One more second would reveal a request sent twice: the player's answers must stay at two and
    // the dropped slot request at its single nullopt.
    driver->RunFor(1);
    EXPECT_EQ(playerAnswers.size(), 2u);
    EXPECT_EQ(slotAnswers.size(), 1u);
    // The session holds a plain pointer to ui, a local that is gone before TearDown deletes
    // ServerInfo.
    info.BindUI(nullptr);
}

}  // namespace
