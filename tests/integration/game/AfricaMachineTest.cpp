#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/TestDriver.h"
#include "engine/ui/EventSystem.h"
#include "game/app/ClientPaths.h"
#include "game/app/GameBoot.h"
#include "game/app/Settings.h"
#include "game/economy/NoMoneyPopup.h"
#include "game/foundation/Logger.h"
#include "game/net/ServerInfo.h"
#include "game/net/UtcTime.h"
#include "game/slots/core/Slots.h"
#include "game/slots/core/UIInGame.h"
#include "game/slots/themes/africa/AfrikaBonusGameCard.h"
#include "game/slots/themes/africa/LionBonusGame.h"
#include "game/startup/GameData.h"
#include "game/startup/SceneController.h"
#include "game/startup/Terms.h"
#include "game/ui/ErrorPopup.h"
#include "server/GameServer.h"
#include "server/admin/AdminCli.h"
#include "server/core/ManualClock.h"
#include "tests/support/JsonLines.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ServerTestSettings.h"
#include "tests/support/TempFolder.h"

namespace {

std::size_t Count(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
}

std::int64_t Digits(const std::string& text) {
    std::string digits;
    for (const char c : text) {
        if (c >= '0' && c <= '9') digits += c;
    }
    return digits.empty() ? 0 : std::stoll(digits);
}

// A brand-new player in AFRICA (the first machine of a new player), the
// reference server in-process on loopback, the client headless on the
// virtual clock. The server's stored figures are read with the operators'
// commands.
class AfricaMachine : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine::DataFolder::Use(folder / "data"));
        StartServer(0);
        std::string error;
        const std::optional<Settings> settings =
            Settings::Load(ClientPaths::ClientSettings(testsupport::SourceDir()), &error);
        ASSERT_TRUE(settings) << error;
        driver = std::make_unique<engine::TestDriver>();
        engine::Preferences::Shared().SetInt(Terms::ID_TERMS, 1);
        GameBoot::Start(driver->GetEngine(),
                        {*settings, ClientUrl(), ClientPaths::Assets(testsupport::SourceDir()), 7});
        // A new player lands in any active machine.
        ASSERT_TRUE(driver->RunUntil([] { return Idle() && GameData::CurrentSlot() != ""; }, 30));
        if (GameData::CurrentSlot() != "AFRICA") SceneController::Instance()->LoadScene("AFRICA");
        ASSERT_TRUE(RunUntilAtRest(30)) << "the machine did not open";
    }
    void TearDown() override {
        driver.reset();
        GameBoot::Reset();
        server.Stop();
    }

    void StartServer(int port) {
        slotserver::ServerOptions options;
        options.dbPath = folder / "server.db";
        options.modelsDir = ClientPaths::Models(testsupport::SourceDir());
        options.logPath = folder / "server.log";
        options.clock = &serverClock;
        options.port = port;
        // Repeatable outcomes: a chance feature inside a counted run of spins
        // would add spins of its own.
        options.seed = 3;
        server.Start(testsupport::ShippedServerSettings(), options);
    }
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(server.Port()) + "/slots-app/api"; }
    // Where the client is sent; the server itself unless a test puts something between.
    virtual std::string ClientUrl() { return BaseUrl(); }

    static Slots& Machine() { return *Slots::Instance(); }
    static UIInGame& Hud() { return *UIInGame::Instance(); }

    // No scene is loading behind the loading screen.
    static bool Idle() {
        const auto* controller = engine::Engine::Current().Scenes().FindObjectOfType<SceneController>();
        return controller && !controller->IsLoading();
    }
    bool RunUntilAtRest(double seconds) {
        return driver->RunUntil(
            [] {
                const Slots* slots = Slots::Instance();
                return Idle() && slots && slots->AtRest();
            },
            seconds);
    }
    // One press of the spin button, played until the machine rests again
    // (features and their popups included).
    bool SpinToRest(double seconds = 600) {
        Machine().SpinButton();
        driver->RunFrames(20);
        return RunUntilAtRest(seconds);
    }

    nlohmann::json Admin(const std::vector<std::string>& args) {
        std::vector<std::string> command = args;
        command.insert(command.end(), {"--db", (folder / "server.db").string()});
        std::ostringstream out;
        std::ostringstream errors;
        EXPECT_EQ(slotserver::RunAdminCli(command, out, errors), 0) << errors.str();
        return args.front() == "show" ? nlohmann::json::parse(out.str()) : nlohmann::json();
    }
    std::int64_t StoredBalance() { return Admin({"show", "latest"}).at("balance").get<std::int64_t>(); }
    std::int64_t ShownBalance() { return Digits(Hud().balanceTextValue->text); }
    // The machine's counters; none before its first spin.
    nlohmann::json StoredMachine() {
        return Admin({"show", "latest"}).at("machines").value("AFRICA", nlohmann::json{{"spins", 0}, {"charged", 0}});
    }

    std::vector<std::string> Analytics() const {
        std::vector<std::string> events;
        for (const auto& line : testsupport::ReadJsonLines(engine::DataFolder::File("analytics.jsonl"))) {
            const std::string kind = line.at("kind");
            events.push_back(kind == "design" ? kind + " " + line.at("id").get<std::string>()
                                              : kind + " " + line.value("itemId", std::string()));
        }
        return events;
    }

    // Taps every card of the card game until it takes no more.
    void PlayCards() {
        for (int round = 0; round < 40 && Machine().bonusGame && Machine().bonusGame->IsActive; ++round) {
            std::vector<AfrikaBonusGameCard*> cards;
            driver->GetEngine().Scenes().ForEachLoadedScene([&cards](const engine::Scene& scene) {
                for (std::size_t i = 0; i < scene.RootCount(); ++i) {
                    scene.Root(i).GetComponentsInChildren<AfrikaBonusGameCard>(cards);
                }
            });
            for (AfrikaBonusGameCard* card : cards) {
                if (!card->rotated && card->IsInteractable()) {
                    engine::EventSystem::ClickObject(card->Owner());
                    break;
                }
            }
            driver->RunFor(0.5);
        }
    }

    testsupport::TempFolder folder;
    slotserver::ManualClock serverClock{UtcTime::Now()};
    slotserver::GameServer server;
    std::unique_ptr<engine::TestDriver> driver;
};

TEST_F(AfricaMachine, EveryStandardSpinShowsTheServersBalanceAndIsReported) {
    EXPECT_EQ(ShownBalance(), StoredBalance());
    for (int spin = 1; spin <= 8; ++spin) {
        ASSERT_TRUE(SpinToRest()) << "spin " << spin;
        EXPECT_EQ(ShownBalance(), StoredBalance()) << "after spin " << spin;
        const std::vector<std::string> events = Analytics();
        EXPECT_EQ(Count(events, "design Slot:AFRICA:Tech:Spin"), static_cast<std::size_t>(spin));
        EXPECT_EQ(Count(events, "design User:SetBet"), static_cast<std::size_t>(spin));
        EXPECT_EQ(Count(events, "resource CoinsBetLoose"), static_cast<std::size_t>(spin));
        const std::size_t settled = Count(events, "design Slot:AFRICA:Loose") + Count(events, "resource CoinsBetWin");
        EXPECT_GE(settled, static_cast<std::size_t>(spin)) << "every finished spin reports its outcome";
    }
    EXPECT_EQ(StoredMachine().at("spins").get<int>(), 8);
}

TEST_F(AfricaMachine, TheBetLadderMovesOnlyWithinTheRecordsBets) {
    EXPECT_EQ(Hud().curreBet->text, "100");
    Machine().ChangeBet(false);
    EXPECT_EQ(Hud().curreBet->text, "100");
    Machine().ChangeBet(true);
    EXPECT_EQ(Hud().curreBet->text, "200");
    ASSERT_TRUE(SpinToRest());
    EXPECT_EQ(StoredMachine().at("charged").get<int>(), 200);
    EXPECT_EQ(ShownBalance(), StoredBalance());
}

struct FeatureCase {
    const char* feature;
    const char* event;
};

class ForcedFeature : public AfricaMachine, public ::testing::WithParamInterface<FeatureCase> {};

TEST_P(ForcedFeature, PlaysToItsEndWithTheServersBalanceShown) {
    Admin({"force", "latest", "AFRICA", GetParam().feature});
    ASSERT_TRUE(SpinToRest());
    PlayCards();
    ASSERT_TRUE(RunUntilAtRest(600));
    EXPECT_TRUE(Machine().flow.NextIs("STANDARD"));
    EXPECT_EQ(ShownBalance(), StoredBalance());
    EXPECT_EQ(StoredMachine().at("charged").get<int>(), 100) << "features cost nothing";
    const std::vector<std::string> events = Analytics();
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const std::string& event) {
        return event.starts_with(GetParam().event);
    })) << GetParam().event;
    ASSERT_TRUE(SpinToRest());
    EXPECT_EQ(ShownBalance(), StoredBalance()) << "the next standard spin starts from the server's balance";
}

INSTANTIATE_TEST_SUITE_P(Features, ForcedFeature,
                         ::testing::Values(FeatureCase{"free-spins", "design Slot:AFRICA:Tech:FreeSpin:"},
                                           FeatureCase{"respin", "design Slot:Africa:Tech:Respin"},
                                           FeatureCase{"bonus", "design Slot:AFRICA:Tech:BonusGame"},
                                           FeatureCase{"big-win", "design Slot:AFRICA:BigWin"}),
                         [](const auto& info) {
                             std::string name = info.param.feature;
                             name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                             return name;
                         });

TEST_F(AfricaMachine, AShortBalanceShowsTheOfferAndSpinsNothing) {
    Admin({"set-balance", "latest", "40"});
    ASSERT_TRUE(SpinToRest()) << "the server refuses the spin";
    EXPECT_EQ(ShownBalance(), 40);
    EXPECT_NE(driver->GetEngine().Scenes().FindObjectOfType<NoMoneyPopup>(), nullptr);
    Machine().SpinButton();
    driver->RunFor(2);
    EXPECT_FALSE(Machine().IsSpin()) << "the client knows the balance is short now";
    EXPECT_EQ(StoredMachine().at("spins").get<int>(), 0);
    EXPECT_EQ(Count(Analytics(), "design Alert:NoMoney"), 1u);
}

TEST_F(AfricaMachine, TheServerGoneMidSpinKeepsTheReelsMovingAndTakesTheBetOnce) {
    const int port = server.Port();
    server.Stop();
    Machine().SpinButton();
    ASSERT_TRUE(driver->RunUntil([] { return engine::Engine::Current().Scenes().FindObjectOfType<ErrorPopup>(); }, 15));
    EXPECT_TRUE(Machine().IsSpin());
    StartServer(port);
    ASSERT_TRUE(RunUntilAtRest(60));
    EXPECT_EQ(StoredMachine().at("spins").get<int>(), 1);
    EXPECT_EQ(StoredMachine().at("charged").get<int>(), 100);
    EXPECT_EQ(ShownBalance(), StoredBalance());
}

TEST_F(AfricaMachine, LeavingDuringFreeSpinsResumesThemOnReturn) {
    Admin({"force", "latest", "AFRICA", "free-spins"});
    Machine().SpinButton();
    ASSERT_TRUE(driver->RunUntil([] { return Slots::Instance()->flow.CurrentIs("FREESPINS"); }, 60));
    SceneController::Instance()->ReturnToLobby();
    ASSERT_TRUE(driver->RunUntil([this] { return driver->GetEngine().Scenes().ActiveSceneName() == "Lobby"; }, 30));
    SceneController::Instance()->LoadScene("AFRICA");
    ASSERT_TRUE(RunUntilAtRest(60));
    EXPECT_TRUE(Machine().flow.NextIs("FREESPINS")) << "the free spins wait for the player";
    EXPECT_EQ(Machine().flow.currentReels, TypeReel::Freespin);
    EXPECT_TRUE(Hud().freeSpinsText->ActiveSelf());
    ASSERT_TRUE(SpinToRest());
    EXPECT_TRUE(Machine().flow.NextIs("STANDARD"));
    EXPECT_EQ(Machine().flow.currentReels, TypeReel::Standard);
    EXPECT_EQ(ShownBalance(), StoredBalance());
    EXPECT_EQ(StoredMachine().at("charged").get<int>(), 100);
}

TEST_F(AfricaMachine, LeavingDuringTheLionRespinShowsItAgainOnReturn) {
    Admin({"force", "latest", "AFRICA", "respin"});
    Machine().SpinButton();
    ASSERT_TRUE(driver->RunUntil([] { return Slots::Instance()->flow.NextIs("RESPINS"); }, 60));
    SceneController::Instance()->ReturnToLobby();
    ASSERT_TRUE(driver->RunUntil([this] { return driver->GetEngine().Scenes().ActiveSceneName() == "Lobby"; }, 30));
    SceneController::Instance()->LoadScene("AFRICA");
    ASSERT_TRUE(RunUntilAtRest(60));
    const ServerInfo& info = *ServerInfo::Instance();
    const bool pending = info.spinData->nextModes && info.spinData->nextModes->rsCnt > 0;
    EXPECT_EQ(Machine().flow.NextIs("RESPINS"), pending);
    ASSERT_FALSE(Machine().respins.empty());
    EXPECT_EQ(Machine().respins.front()->active, pending) << "the lion cards stand where the server left them";
    if (pending) {
        ASSERT_TRUE(SpinToRest());
    }
    EXPECT_TRUE(Machine().flow.NextIs("STANDARD"));
    EXPECT_EQ(ShownBalance(), StoredBalance());
    EXPECT_EQ(StoredMachine().at("charged").get<int>(), 100);
}

}  // namespace

namespace {

// Passes every request on to the server and hands each `/spin` answer to
// `rewrite` on its way back.
class SpinAnswerRewriter {
public:
    SpinAnswerRewriter(int serverPort, std::function<void(nlohmann::json&)> rewrite)
        : _serverPort(serverPort), _rewrite(std::move(rewrite)) {
        const auto pass = [this](const httplib::Request& request, httplib::Response& response) {
            Pass(request, response);
        };
        _proxy.Get(".*", pass);
        _proxy.Post(".*", pass);
        _port = _proxy.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _proxy.listen_after_bind(); });
    }
    ~SpinAnswerRewriter() {
        _proxy.stop();
        _thread.join();
    }
    SpinAnswerRewriter(const SpinAnswerRewriter&) = delete;
    SpinAnswerRewriter& operator=(const SpinAnswerRewriter&) = delete;

    int Port() const { return _port; }

private:
    void Pass(const httplib::Request& request, httplib::Response& response) {
        httplib::Client server("127.0.0.1", _serverPort);
        httplib::Headers headers;
        for (const auto& [name, value] : request.headers) {
            if (name != "Host" && name != "Content-Length" && name != "Content-Type" && !name.starts_with("REMOTE_") &&
                !name.starts_with("LOCAL_"))
                headers.emplace(name, value);
        }
        const std::string type = request.get_header_value("Content-Type");
        const httplib::Result answer = request.method == "GET"
            ? server.Get(request.target, headers)
            : server.Post(request.target, headers, request.body, type);
        if (!answer) {
            response.status = 502;
            return;
        }
        response.status = answer->status;
        std::string body = answer->body;
        if (request.path.ends_with("/spin") && answer->status == 200) {
            nlohmann::json json = nlohmann::json::parse(body);
            _rewrite(json);
            body = json.dump();
        }
        response.set_content(body, answer->get_header_value("Content-Type"));
    }

    int _serverPort;
    std::function<void(nlohmann::json&)> _rewrite;
    httplib::Server _proxy;
    int _port = 0;
    std::thread _thread;
};

// The object of the answer that holds the result's offsets.
nlohmann::json& Result(nlohmann::json& answer) {
    if (answer.contains("offsets")) return answer;
    for (auto& [key, value] : answer.items()) {
        if (value.is_object() && value.contains("offsets")) return value;
    }
    return answer;
}

struct BadAnswer {
    const char* name;
    std::function<void(nlohmann::json&)> rewrite;
    // A piece of the log line that says what was wrong.
    const char* logged;
};

class AfricaBadSpinAnswer : public AfricaMachine, public ::testing::WithParamInterface<BadAnswer> {
protected:
    std::string ClientUrl() override {
        rewriter = std::make_unique<SpinAnswerRewriter>(
            server.Port(), [](nlohmann::json& answer) { GetParam().rewrite(Result(answer)); });
        return "http://127.0.0.1:" + std::to_string(rewriter->Port()) + "/slots-app/api";
    }

    std::unique_ptr<SpinAnswerRewriter> rewriter;
};

TEST_P(AfricaBadSpinAnswer, EndsTheSpinWithALogLineAndTheServersBalance) {
    testsupport::LogCapture log;
    ASSERT_TRUE(SpinToRest(60)) << "the spin did not end";
    EXPECT_TRUE(std::any_of(log.messages.begin(), log.messages.end(),
                            [](const std::string& line) { return line.find(GetParam().logged) != std::string::npos; }))
        << "no log line says \"" << GetParam().logged << "\"";
    ASSERT_TRUE(driver->RunUntil([this] { return ShownBalance() == StoredBalance(); }, 5))
        << "shown " << ShownBalance() << ", stored " << StoredBalance();
    EXPECT_FALSE(Machine().IsSpin());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, AfricaBadSpinAnswer,
    ::testing::Values(
        BadAnswer{"NoOffsets", [](nlohmann::json& r) { r.erase("offsets"); }, "0 offsets for 5 reels"},
        BadAnswer{"OffsetsAText", [](nlohmann::json& r) { r["offsets"] = "0,0,0,0,0"; }, "cannot be read"},
        BadAnswer{"BalanceAText", [](nlohmann::json& r) { r["balance"] = "lots"; }, "cannot be read"},
        BadAnswer{"UnknownIcon", [](nlohmann::json& r) { r["view"]["view"][0][0] = 977; }, "unknown icon 977"},
        BadAnswer{"OffsetOutsideTheStrip", [](nlohmann::json& r) { r["offsets"][2] = 100000; }, "outside its strip"},
        BadAnswer{"NegativeOffset", [](nlohmann::json& r) { r["offsets"][0] = -5; }, "outside its strip"},
        BadAnswer{"UnknownLine",
                  [](nlohmann::json& r) {
                      r["icons"]["list"] = {{{"line", 99}, {"icon", 1}, {"coef", 1}, {"cnt", 3}, {"left", true}}};
                  },
                  "line 99"}),
    [](const ::testing::TestParamInfo<BadAnswer>& info) { return std::string(info.param.name); });

}  // namespace
