#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/TestDriver.h"
#include "game/app/ClientPaths.h"
#include "game/app/GameBoot.h"
#include "game/app/Settings.h"
#include "game/net/UtcTime.h"
#include "game/slots/core/Slots.h"
#include "game/slots/core/UIInGame.h"
#include "game/startup/GameData.h"
#include "game/startup/SceneController.h"
#include "game/startup/Terms.h"
#include "server/GameServer.h"
#include "server/admin/AdminCli.h"
#include "server/core/ManualClock.h"
#include "tests/support/JsonLines.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ServerTestSettings.h"
#include "tests/support/TempFolder.h"

namespace testsupport {

inline std::size_t Count(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
}

inline std::int64_t Digits(const std::string& text) {
    std::string digits;
    for (const char c : text) {
        if (c >= '0' && c <= '9') digits += c;
    }
    return digits.empty() ? 0 : std::stoll(digits);
}

// A feature forced on the next spin, and the analytics event that reports it.
struct FeatureCase {
    const char* feature;
    const char* event;
};

inline std::string FeatureCaseName(const ::testing::TestParamInfo<FeatureCase>& info) {
    std::string name = info.param.feature;
    name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
    return name;
}

// A brand-new player in one machine (opened from wherever a new player
// lands), the reference server in-process on loopback, the client headless
// on the virtual clock. The server's stored figures are read with the
// operators' commands. Every machine's integration tests build on it.
class MachineFixture : public ::testing::Test {
protected:
    // The machine's scene name: "AFRICA".
    virtual const char* MachineName() const = 0;
    // Runs once the new player is in, before the machine opens (a machine of
    // a higher level is unlocked here).
    virtual void BeforeOpening() {}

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
        BeforeOpening();
        if (GameData::CurrentSlot() != MachineName()) SceneController::Instance()->LoadScene(MachineName());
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

    // The feature forced on one press, played to its end (`playBonus` taps
    // through a bonus game), then one standard spin: the balance shown is the
    // server's, the feature cost nothing and was reported.
    void PlayForcedFeature(const FeatureCase& feature, const std::function<void()>& playBonus) {
        Admin({"force", "latest", MachineName(), feature.feature});
        ASSERT_TRUE(SpinToRest());
        playBonus();
        ASSERT_TRUE(RunUntilAtRest(900));
        EXPECT_TRUE(Machine().flow.NextIs("STANDARD"));
        EXPECT_EQ(Machine().flow.currentReels, TypeReel::Standard);
        EXPECT_EQ(ShownBalance(), StoredBalance());
        EXPECT_EQ(StoredMachine().at("charged").get<int>(), 100) << "features cost nothing";
        const std::vector<std::string> events = Analytics();
        EXPECT_TRUE(std::any_of(events.begin(), events.end(), [&feature](const std::string& event) {
            return event.starts_with(feature.event);
        })) << feature.event;
        ASSERT_TRUE(SpinToRest());
        EXPECT_EQ(ShownBalance(), StoredBalance()) << "the next standard spin starts from the server's balance";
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
        return Admin({"show", "latest"})
            .at("machines")
            .value(MachineName(), nlohmann::json{{"spins", 0}, {"charged", 0}});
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

    testsupport::TempFolder folder;
    slotserver::ManualClock serverClock{UtcTime::Now()};
    slotserver::GameServer server;
    std::unique_ptr<engine::TestDriver> driver;
};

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
inline nlohmann::json& Result(nlohmann::json& answer) {
    if (answer.contains("offsets")) return answer;
    for (auto& [key, value] : answer.items()) {
        if (value.is_object() && value.contains("offsets")) return value;
    }
    return answer;
}

// A damaged spin answer for a table of them.
struct BadAnswer {
    const char* name;
    // Damages the result (the object holding the offsets).
    std::function<void(nlohmann::json&)> rewrite;
    // A piece of the log line that says what was wrong.
    const char* logged;
};

// The client's address through a proxy, kept in `proxy`, that hands the
// result of every `/spin` answer to `rewriteResult`.
inline std::string RewrittenUrl(std::unique_ptr<SpinAnswerRewriter>& proxy, int serverPort,
                                std::function<void(nlohmann::json&)> rewriteResult) {
    proxy = std::make_unique<SpinAnswerRewriter>(
        serverPort, [rewriteResult](nlohmann::json& answer) { rewriteResult(Result(answer)); });
    return "http://127.0.0.1:" + std::to_string(proxy->Port()) + "/slots-app/api";
}

// Whether a line of the log says `piece`.
inline bool Logged(const std::vector<std::string>& lines, const std::string& piece) {
    return std::any_of(lines.begin(), lines.end(),
                       [&piece](const std::string& line) { return line.find(piece) != std::string::npos; });
}

// A machine whose `/spin` results reach the client damaged by the case's rewrite.
template <class MachineTest>
class DamagedSpins : public MachineTest, public ::testing::WithParamInterface<BadAnswer> {
protected:
    std::string ClientUrl() override {
        return RewrittenUrl(rewriter, this->server.Port(),
                            [](nlohmann::json& result) { DamagedSpins::GetParam().rewrite(result); });
    }
    // One press: the spin ends, a log line says what was wrong, and the
    // balance shown comes to the server's.
    void PlayDamagedSpin() {
        LogCapture log;
        ASSERT_TRUE(this->SpinToRest(60)) << "the spin did not end";
        EXPECT_TRUE(Logged(log.messages, GetParam().logged)) << "no log line says \"" << GetParam().logged << "\"";
        ASSERT_TRUE(this->driver->RunUntil([this] { return this->ShownBalance() == this->StoredBalance(); }, 5))
            << "shown " << this->ShownBalance() << ", stored " << this->StoredBalance();
    }

    std::unique_ptr<SpinAnswerRewriter> rewriter;
};

}  // namespace testsupport
