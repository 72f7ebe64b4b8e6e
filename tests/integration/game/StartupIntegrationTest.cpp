/*
 * Boots the complete client again and again over one data folder and checks where each start ends
 * and what it left behind. Launch stops the previous client, boots a new one and runs frames until
 * the expected scene is ready; Boot does the same without waiting. The evidence is read from
 * files: the token file, the request log and the analytics. These survive a restart, so counts and
 * event lists cover all starts of a test and not just the latest. The EmbeddedServerStart tests do
 * without the fixture and exercise the background start and file permissions directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/TestDriver.h"
#include "game/app/BotScript.h"
#include "game/app/BotScriptRunner.h"
#include "game/app/ClientPaths.h"
#include "game/app/EmbeddedServer.h"
#include "game/app/GameBoot.h"
#include "game/app/Settings.h"
#include "game/foundation/Logger.h"
#include "game/net/ServerInfo.h"
#include "game/net/TokenFile.h"
#include "game/net/UtcTime.h"
#include "game/scenes/StartSceneBuilder.h"
#include "game/services/GARequests.h"
#include "game/startup/GameData.h"
#include "game/startup/SceneController.h"
#include "game/startup/Terms.h"
#include "game/ui/ErrorPopup.h"
#include "game/ui/ValidationPopup.h"
#include "game/ui/options/ServerChoices.h"
#include "game/ui/options/ViewServerSwither.h"
#include "server/GameServer.h"
#include "server/core/ManualClock.h"
#include "tests/support/JsonLines.h"
#include "tests/support/ServerTestSettings.h"
#include "tests/support/TempFolder.h"

namespace {

using ::testing::ElementsAre;

// The failure of a one-line bot script, or "" when it passes.
std::string ScriptFailure(const std::string& line) {
    // The runner gets a single tick, and a command still undecided after it also yields "". Use
    // this only for commands that pass or fail at once, such as expect-server.
    BotScript::Error error;
    std::optional<std::vector<BotCommand>> commands = BotScript::Parse(line, &error);
    if (!commands) return "cannot parse: " + error.reason;
    BotScriptRunner runner(std::move(*commands), {}, {});
    return runner.Tick() == BotScriptRunner::State::Failed ? runner.Failure().reason : "";
}

// The search resumes one character after each hit, so overlapping matches count: "aa" is found
// twice in "aaa", at 0 and at 1.
std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

// The reference server in-process on a free loopback port, on a clock the
// test sets, and the whole client started against it as the program starts
// it, headless on the virtual clock. A "start" is a fresh engine over the
// same data folder, like launching the game again.
class StartUp : public ::testing::Test {
protected:
    void SetUp() override {
        root = testsupport::SourceDir();
        serverSettings = testsupport::ShippedServerSettings();
        ASSERT_TRUE(engine::DataFolder::Use(folder / "data"));
        // Port 0 lets the system pick a free one, which is why the address is always built from
        // server.Port().
        StartServer(0, "server.log");
        std::string error;
        const std::optional<Settings> settings = Settings::Load(ClientPaths::ClientSettings(root), &error);
        ASSERT_TRUE(settings) << error;
        clientSettings = *settings;
    }
    // The client goes first, so that it does not run on against a server that has stopped.
    void TearDown() override {
        StopClient();
        server.Stop();
    }

    // Every call uses the same database, so a restarted server still knows its players. The log
    // name is separate, so a test can give the second run its own log and count only what was
    // served after the restart.
    void StartServer(int port, const std::string& log) {
        slotserver::ServerOptions options;
        options.dbPath = folder / "server.db";
        options.modelsDir = ClientPaths::Models(root);
        options.logPath = folder / log;
        options.clock = &serverClock;
        options.port = port;
        server.Start(serverSettings, options);
    }
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(server.Port()) + "/slots-app/api"; }

    // Launches the game with the terms accepted earlier and runs it until the
    // named scene is up and the loading screen gone.
    void Launch(const std::string& expectedScene) {
        Boot(BaseUrl());
        ASSERT_TRUE(RunUntilScene(expectedScene)) << "active: " << driver->GetEngine().Scenes().ActiveSceneName();
    }
    void Boot(const std::string& serverUrl) {
        // make_unique would build the new driver before the assignment destroyed the old one.
        // Stopping first keeps two engines from existing at once.
        StopClient();
        driver = std::make_unique<engine::TestDriver>();
        // Written before GameBoot::Start, so the start-up already finds the terms accepted.
        engine::Preferences::Shared().SetInt(Terms::ID_TERMS, 1);
        GameBoot::Start(driver->GetEngine(), {clientSettings, serverUrl, ClientPaths::Assets(root), 7});
    }
    bool RunUntilErrorPopup() {
        return driver->RunUntil([] { return engine::Engine::Current().Scenes().FindObjectOfType<ErrorPopup>(); }, 10);
    }
    bool RunUntilScene(const std::string& scene) {
        return driver->RunUntil(
            [this, scene] {
                // Looked up again for every check, because the controller may not exist yet. The
                // scene's name alone is not enough, as the scene can be active while the loading
                // screen is still up.
                const auto* controller = driver->GetEngine().Scenes().FindObjectOfType<SceneController>();
                return driver->GetEngine().Scenes().ActiveSceneName() == scene && controller &&
                    !controller->IsLoading();
            },
            20);
    }
    // Does nothing without a client, so Boot, TearDown and a test may each call it. The engine and
    // its scene objects go first, and the static state of the boot is cleared after them.
    void StopClient() {
        if (!driver) return;
        driver.reset();
        GameBoot::Reset();
    }

    std::string RequestLog() const { return testsupport::ReadAll(Logger::PATH_REQUEST_LOG()); }
    // The "kind" of every analytics line, with the design events as "design " + their id.
    std::vector<std::string> Analytics() const {
        std::vector<std::string> events;
        for (const auto& line : testsupport::ReadJsonLines(engine::DataFolder::File("analytics.jsonl"))) {
            const std::string kind = line.at("kind");
            if (kind == "ad") continue;  // adverts load on their own clock, whatever the case does
            // A design line with the id Alert:Error becomes "design Alert:Error", while a startup
            // line stays "startup".
            events.push_back(kind == "design" ? kind + " " + line.at("id").get<std::string>() : kind);
        }
        return events;
    }
    // Reads the file on disk and not the session's memory, so it shows what the next start would
    // find.
    std::optional<TokenHolder> Tokens() const { return TokenFile(ServerInfo::PATH_TO_TOKEN()).Load(); }

    // The order of the members is the reverse of their destruction: the client goes first, then
    // the server, then the clock the server points to, and the folder with all their files last.
    testsupport::TempFolder folder;
    std::filesystem::path root;
    slotserver::ServerSettings serverSettings;
    Settings clientSettings;
    slotserver::ManualClock serverClock{UtcTime::Now()};
    slotserver::GameServer server;
    std::unique_ptr<engine::TestDriver> driver;
};

TEST_F(StartUp, ABrandNewPlayerLandsInTheOnlyActiveMachineAndIsNewNoMore) {
    Launch("AFRICA");
    EXPECT_EQ(ValidationPopup::storePageUrl, clientSettings.storePageUrl);
    // The flag is already cleared by the time the first machine is up, so the next start treats
    // the player as a known one.
    EXPECT_FALSE(ServerInfo::Instance()->NewUserFirstGame());
    EXPECT_TRUE(ServerInfo::Instance()->SlotsDataReady);
    EXPECT_EQ(GameData::CurrentSlot(), "AFRICA");
    EXPECT_EQ(GameData::SlotID(), 0);

    const std::string requests = RequestLog();
    for (const char* path : {"/auth/tokens", "/shopassortment", "/player", "/slots"}) {
        EXPECT_NE(requests.find(path), std::string::npos) << path;
    }
    // ElementsAre wants exactly these events in this order; an additional or repeated one fails
    // the test.
    EXPECT_THAT(Analytics(), ElementsAre("startup", "design User:AB:FirstSlot:AFRICA", "design Slot:Start:AFRICA"));
}

TEST_F(StartUp, PressesInAMachineReportItsIdBeforeItsRecordIsLoaded) {
    Launch("AFRICA");
    // With the record gone the id cannot come from it. The expected 0 is the number
    // GameData::SlotID() gives for AFRICA in the test above.
    ServerInfo::Instance()->slotData.reset();
    GARequests::InteractSlots("OpenShop_Gems");
    EXPECT_EQ(Analytics().back(), "design Interact:Slots:0:OpenShop_Gems");
}

TEST_F(StartUp, WhileTheServerAddressIsUnknownTheSessionWaitsAndThenStartsAgainstIt) {
    driver = std::make_unique<engine::TestDriver>();
    engine::Preferences::Shared().SetInt(Terms::ID_TERMS, 1);
    // The empty address is what makes the session wait; SetAddress below supplies it later.
    GameBoot::Start(driver->GetEngine(), {clientSettings, "", ClientPaths::Assets(root), 7});
    driver->RunFrames(30);
    ServerInfo& info = *ServerInfo::Instance();
    EXPECT_EQ(driver->GetEngine().Scenes().ActiveSceneName(), "StartScene");
    EXPECT_TRUE(info.WaitsForAddress());
    EXPECT_EQ(driver->GetEngine().Http().InFlight(), 0u);
    // An empty log together with nothing in flight shows that the session is waiting, not retrying
    // requests that fail.
    EXPECT_EQ(RequestLog(), "");

    info.SetAddress(BaseUrl(), clientSettings.ConnectivityCheckUrlFor(BaseUrl()));
    EXPECT_FALSE(info.WaitsForAddress());
    ASSERT_TRUE(RunUntilScene("AFRICA"));
    const std::optional<TokenHolder> tokens = Tokens();
    ASSERT_TRUE(tokens);
    // The tokens are filed under a fixed marker instead of the URL, because the embedded server's
    // port can differ from one start to the next.
    EXPECT_EQ(tokens->AddressServer, ServerInfo::EMBEDDED_TOKENS);
}

TEST_F(StartUp, APlayerOfTheEmbeddedServerKeepsTheAccountWhenItGetsAnotherPort) {
    const auto startEmbedded = [this](const std::string& scene) {
        // The address arrives before any frame has run, and each start takes whatever port the
        // server has at that moment.
        Boot("");
        ServerInfo::Instance()->SetAddress(BaseUrl(), clientSettings.ConnectivityCheckUrlFor(BaseUrl()));
        ASSERT_TRUE(RunUntilScene(scene));
    };
    startEmbedded("AFRICA");
    const std::optional<TokenHolder> first = Tokens();
    ASSERT_TRUE(first);
    const int port = server.Port();
    server.Stop();
    StartServer(0, "server-again.log");
    // If the system handed out the same port again, the rest would prove nothing, so the test
    // stops here.
    ASSERT_NE(server.Port(), port);

    // A known player lands in the lobby, whereas a new one would be put into AFRICA again.
    startEmbedded("Lobby");
    const std::optional<TokenHolder> second = Tokens();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->workToken.id, first->workToken.id);
    EXPECT_EQ(Count(RequestLog(), "/auth/tokens"), 1u) << "the same player, not a new one";
}

// The whole start, waited for: serving with its machines, or the reason it
// cannot (settings it cannot read stop it before it listens, a broken model
// after); asked again, the answer stays.
TEST(EmbeddedServerStart, InTheBackgroundItEndsServingOrWithTheReasonItCannot) {
    const std::filesystem::path root = testsupport::SourceDir();
    struct Case {
        const char* what;
        bool brokenModel;
        bool missingSettings;
        const char* reason;  // empty when it serves
    };
    const Case cases[] = {
        {"shipped files", false, false, ""},
        {"missing settings", false, true, "missing.json"},
        {"a broken model", true, false, "africa.json: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempFolder data;
        std::filesystem::path models = ClientPaths::Models(root);
        // The models folder is replaced by one that holds a single machine without rows, so the
        // settings load and the failure comes from the model.
        if (c.brokenModel) {
            models = data.Path() / "models";
            std::filesystem::create_directory(models);
            std::ofstream(models / "africa.json") << R"({"type": "AFRICA", "rows": []})";
        }
        const std::filesystem::path settings =
            c.missingSettings ? data.Path() / "missing.json" : ClientPaths::ServerSettings(root);
        EmbeddedServer server;
        server.StartInBackground({settings, models, data.Path()}, 1);
        // The expected outcome follows from the table: a case without a reason is one that must
        // serve.
        const bool serves = std::string(c.reason).empty();
        std::string error;
        // Passing true waits for the end of the start. The result is compared as an optional, so
        // an answer of "not finished yet" matches neither true nor false.
        EXPECT_EQ(server.BackgroundStart(true, &error), std::optional<bool>(serves)) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(server.IsRunning(), serves);
        // Asked again without waiting, it has to give the finished result at once.
        EXPECT_EQ(server.BackgroundStart(false, &error), std::optional<bool>(serves));
    }
}

TEST(EmbeddedServerStart, ItsDatabaseAndLogAreThePlayersAlone) {
    testsupport::TempFolder data;
    const std::filesystem::path root = testsupport::SourceDir();
    const std::filesystem::path log = data.Path() / EmbeddedServer::ACCESS_LOG;
    { std::ofstream earlier(log); }
    // The log already exists and is open to everyone, so the server has to narrow an existing
    // file; creating new files with tight permissions would not be enough.
    std::filesystem::permissions(log, std::filesystem::perms::all);
    EmbeddedServer server;
    std::string error;
    ASSERT_TRUE(server.Start({ClientPaths::ServerSettings(root), ClientPaths::Models(root), data.Path()}, 1, &error))
        << error;
    for (const char* name : {EmbeddedServer::DATABASE, EmbeddedServer::ACCESS_LOG}) {
        // The mask keeps only the bits of the group and of others. A file with mode 0644 leaves
        // 044 and fails, while 0600 leaves nothing and passes.
        const auto others = std::filesystem::perms::group_all | std::filesystem::perms::others_all;
        EXPECT_EQ(std::filesystem::status(data.Path() / name).permissions() & others, std::filesystem::perms::none)
            << name;
    }
}

TEST_F(StartUp, ASecondStartReusesTheTokensAndOpensTheLobby) {
    Launch("AFRICA");
    const std::optional<TokenHolder> first = Tokens();
    ASSERT_TRUE(first);

    Launch("Lobby");
    EXPECT_FALSE(ServerInfo::Instance()->NewUserFirstGame());
    const std::optional<TokenHolder> second = Tokens();
    ASSERT_TRUE(second);
    // The same token id after the restart means it was read back from the file and not issued
    // again.
    EXPECT_EQ(second->workToken.id, first->workToken.id);
    const std::string requests = RequestLog();
    // The log covers both launches, so the single request for tokens is the first start's, and the
    // second start asked for neither new tokens nor a refresh.
    EXPECT_EQ(Count(requests, "/auth/tokens"), 1u);
    EXPECT_EQ(Count(requests, "/auth/refresh"), 0u);
    EXPECT_THAT(Analytics(),
                ElementsAre("startup", "design User:AB:FirstSlot:AFRICA", "design Slot:Start:AFRICA", "startup"))
        << "the first slot is reported for the first start only";
    EXPECT_EQ(GameData::CurrentSlot(), "AFRICA") << "the plain load of the lobby leaves the machine played last";
}

TEST_F(StartUp, AnExpiredWorkTokenIsRefreshedAtStart) {
    // Tokens issued an hour and more ago by the server's clock are out of date by the client's.
    serverClock.Set(UtcTime::Now() - serverSettings.workTokenSeconds - 120);
    // The tokens handed out here expired 120 seconds ago by the client's clock: issued at now -
    // workTokenSeconds - 120, they ran out at now - 120.
    Launch("AFRICA");
    const std::optional<TokenHolder> stale = Tokens();
    ASSERT_TRUE(stale);

    // With the server back on the present time, the tokens it issues on refresh are valid for the
    // client too.
    serverClock.Set(UtcTime::Now());
    Launch("Lobby");
    const std::optional<TokenHolder> refreshed = Tokens();
    ASSERT_TRUE(refreshed);
    EXPECT_NE(refreshed->workToken.id, stale->workToken.id);
    const std::string requests = RequestLog();
    EXPECT_EQ(Count(requests, "/auth/refresh"), 1u);
    EXPECT_EQ(Count(requests, "/auth/tokens"), 1u) << "a refresh, not a new player";
}

TEST_F(StartUp, TheServerGoneMidSessionShowsTheNoConnectionPopupAndTheWaitingRequestGoesOnceWhenItReturns) {
    Launch("AFRICA");
    const int port = server.Port();
    server.Stop();

    // The lobby needs a request to the stopped server. That request is the one expected to wait
    // and to be sent later.
    SceneController::Instance()->ReturnToLobby();
    ASSERT_TRUE(RunUntilErrorPopup());
    const ErrorPopup& popup = *driver->GetEngine().Scenes().FindObjectOfType<ErrorPopup>();
    EXPECT_EQ(popup.errorDescription->text, "Error, please check your internet connection");
    // Time passes with the popup up, so a late change to the lobby would be noticed.
    driver->RunFor(2);
    EXPECT_EQ(driver->GetEngine().Scenes().ActiveSceneName(), "AFRICA") << "the player stays in the machine";

    // The client keeps the address it has, so the server must come back on the same port. The new
    // log holds only what is served after the return.
    StartServer(port, "server-again.log");
    ASSERT_TRUE(RunUntilScene("Lobby"));
    EXPECT_EQ(driver->GetEngine().Scenes().FindObjectOfType<ErrorPopup>(), nullptr);
    // One more second gives a duplicate of the waiting request time to reach the log before it is
    // counted.
    driver->RunFor(1);
    const std::string served = testsupport::ReadAll(folder / "server-again.log");
    // The space after the path ends the match there, so a longer path that begins with /slots is
    // not counted.
    EXPECT_EQ(Count(served, "GET /slots-app/api/slots "), 1u) << served;
    // There is a single Alert:Error: however often the connection was tried during the outage, the
    // popup was reported once.
    EXPECT_THAT(
        Analytics(),
        ElementsAre("startup", "design User:AB:FirstSlot:AFRICA", "design Slot:Start:AFRICA", "design Alert:Error"));
}

TEST_F(StartUp, AStartUpWithoutNetworkGoesOnByItselfWhenTheNetworkReturns) {
    const int port = server.Port();
    // Taken while the server is still running, since the address is built from its port.
    const std::string url = BaseUrl();
    server.Stop();
    Boot(url);
    ASSERT_TRUE(RunUntilErrorPopup());
    driver->RunFor(2);
    EXPECT_EQ(driver->GetEngine().Scenes().ActiveSceneName(), "StartScene");

    StartServer(port, "server-again.log");
    // Nobody presses anything or boots again: the start that was held up carries on and, as no
    // account exists yet, ends in the first machine.
    ASSERT_TRUE(RunUntilScene("AFRICA"));
    EXPECT_EQ(driver->GetEngine().Scenes().FindObjectOfType<ErrorPopup>(), nullptr);
}

// A switcher of the two servers in the lobby's scene: choosing the one in use
// only says so; the other forgets the tokens and starts again against it.
TEST_F(StartUp, TheServerSwitcherRestartsTheStartUpAgainstTheChosenServerWithFreshTokens) {
    // The second server shares the settings and the clock but has a database of its own, so the
    // first server's player and tokens mean nothing to it.
    slotserver::GameServer other;
    slotserver::ServerOptions options;
    options.dbPath = folder / "other.db";
    options.modelsDir = ClientPaths::Models(root);
    options.logPath = folder / "other.log";
    options.clock = &serverClock;
    options.port = 0;
    other.Start(serverSettings, options);
    const std::string otherUrl = "http://127.0.0.1:" + std::to_string(other.Port()) + "/slots-app/api";
    Launch("AFRICA");
    const std::optional<TokenHolder> before = Tokens();
    ASSERT_TRUE(before);

    engine::GameObject& window = driver->GetEngine().Scenes().ActiveScene().CreateObject("ServerSwitcherWindow");
    // The window stays inactive until its buttons and message panel have been filled in; Open is
    // called only then.
    window.SetActive(false);
    ViewServerSwither& switcher = window.AddComponent<ViewServerSwither>();
    // The order has to match the list given to ServerChoices below: 0 is the server in use and 1
    // the other one.
    for (const std::string& address : {BaseUrl(), otherUrl}) {
        engine::GameObject& button = window.CreateChild("ChooseServer");
        button.CreateChild("Address").AddComponent<engine::Text>(address);
        switcher._buttons.emplace_back(button.AddComponent<engine::Button>());
    }
    engine::GameObject& message = window.CreateChild("Message");
    switcher._messagePanel = message;
    switcher._messageText = message.AddComponent<engine::Text>("");
    switcher.Open();
    driver->RunFrames(1);

    ServerChoices::Use({BaseUrl(), otherUrl});
    EXPECT_EQ(ScriptFailure("expect-server 0"), "");
    EXPECT_EQ(ScriptFailure("expect-server 1"), "the game plays against " + BaseUrl() + ", not " + otherUrl);
    // The numbers count from 0, so with two addresses 2 is the first that does not exist.
    EXPECT_EQ(ScriptFailure("expect-server 2"), "the server switcher offers 2 addresses, none numbered 2");

    switcher._buttons[0]->onClick.Invoke();
    driver->RunFrames(5);
    EXPECT_EQ(switcher._messageText->text, "Server: " + BaseUrl() + " is already selected!");
    // Choosing the server already in use must leave the account alone, so the token is still the
    // old one.
    EXPECT_EQ(Tokens()->workToken.id, before->workToken.id);

    switcher._buttons[1]->onClick.Invoke();
    // The wait ends as soon as the start scene is active again, which catches the client between
    // dropping the old tokens and receiving new ones.
    ASSERT_TRUE(driver->RunUntil(
        [this] { return driver->GetEngine().Scenes().ActiveSceneName() == StartSceneBuilder::NAME; }, 10));
    EXPECT_EQ(ScriptFailure("expect-server 1"), "the game holds no tokens of " + otherUrl)
        << "the switch forgets the first server's tokens before the other issues any";
    // RunUntilScene needs one fixed name, whereas any machine will do here: ServerName has a value
    // for a machine's scene.
    ASSERT_TRUE(driver->RunUntil(
        [this] {
            const auto* controller = driver->GetEngine().Scenes().FindObjectOfType<SceneController>();
            return GameData::ServerName(driver->GetEngine().Scenes().ActiveSceneName()) && controller &&
                !controller->IsLoading();
        },
        20))
        << "a new player of the other server lands in a machine, not in "
        << driver->GetEngine().Scenes().ActiveSceneName();
    EXPECT_EQ(ServerInfo::Instance()->ServerUrl(), otherUrl);
    const std::optional<TokenHolder> after = Tokens();
    ASSERT_TRUE(after);
    // A server chosen by address has its tokens filed under its URL, unlike the embedded one with
    // its fixed marker.
    EXPECT_EQ(after->AddressServer, otherUrl);
    EXPECT_NE(after->workToken.id, before->workToken.id);
    EXPECT_EQ(ScriptFailure("expect-server 1"), "");
    EXPECT_EQ(ScriptFailure("expect-server 0"), "the game plays against " + otherUrl + ", not " + BaseUrl());
    // `other` is local and ends with this test, before TearDown runs, so the client connected to
    // it has to be stopped here first.
    StopClient();
    other.Stop();
}

}  // namespace
