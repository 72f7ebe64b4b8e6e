// The AFRICA machine against the reference server in-process, headless on the
// virtual clock:
// - a frame while the reels spin with a line win and the big win's particles
//   on screen: the engine's update (target at most 1 ms) and the software
//   render at 1080 x 1920 (target at most 6 ms), apart; every iteration
//   advances the game by one frame, so the reels move and the coins fly;
// - one standard spin from the press to the reels at rest, in game time,
//   against what its waits and motions imply;
// - resident memory after 100 and 1 000 fast spins (target at most 150 MB and
//   no growth between the two).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/TestDriver.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "game/app/ClientPaths.h"
#include "game/app/GameBoot.h"
#include "game/app/Settings.h"
#include "game/slots/core/Slots.h"
#include "game/slots/core/UIInGame.h"
#include "game/slots/themes/africa/AfrikaBonusGameCard.h"
#include "game/startup/GameData.h"
#include "game/startup/SceneController.h"
#include "game/startup/Terms.h"
#include "server/GameServer.h"
#include "server/admin/AdminCli.h"
#include "tests/support/ServerTestSettings.h"
#include "tests/support/TempFolder.h"

namespace {

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

bool Idle() {
    const auto* controller = engine::Engine::Current().Scenes().FindObjectOfType<SceneController>();
    return controller && !controller->IsLoading();
}

bool AtRest() {
    const Slots* slots = Slots::Instance();
    return Idle() && slots && slots->AtRest();
}

// The server and the client, AFRICA open and at rest.
class Machine {
public:
    Machine() {
        engine::DataFolder::Use(_folder / "data");
        slotserver::ServerOptions options;
        options.dbPath = _folder / "server.db";
        options.modelsDir = ClientPaths::Models(testsupport::SourceDir());
        options.logPath = _folder / "server.log";
        options.port = 0;
        _server.Start(testsupport::ShippedServerSettings(), options);
        std::string error;
        const std::optional<Settings> settings =
            Settings::Load(ClientPaths::ClientSettings(testsupport::SourceDir()), &error);
        engine::Preferences::Shared().SetInt(Terms::ID_TERMS, 1);
        const std::string url = "http://127.0.0.1:" + std::to_string(_server.Port()) + "/slots-app/api";
        GameBoot::Start(driver.GetEngine(), {*settings, url, ClientPaths::Assets(testsupport::SourceDir()), 7});
        driver.RunUntil([] { return Idle() && !GameData::CurrentSlot().empty(); }, 30);
        if (GameData::CurrentSlot() != "AFRICA") SceneController::Instance()->LoadScene("AFRICA");
        driver.RunUntil(AtRest, 30);
    }
    ~Machine() {
        GameBoot::Reset();
        _server.Stop();
    }
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    // One press (two for a fast spin), played until the machine rests, a
    // card game included.
    void Spin(bool fast) {
        Slots::Instance()->SpinButton();
        if (fast) Slots::Instance()->SpinButton();
        driver.RunFrames(15);
        driver.RunUntil(AtRest, 600);
        while (Slots::Instance()->IsBonusGameActive()) {
            TapACard();
            driver.RunFrames(30);
            driver.RunUntil(AtRest, 600);
        }
    }

    // The spins the server stored for the player on AFRICA.
    long ServedSpins() const {
        std::ostringstream out;
        std::ostringstream errors;
        slotserver::RunAdminCli({"show", "latest", "--db", (_folder / "server.db").string()}, out, errors);
        const std::string text = out.str();
        const std::string key = "\"spins\": ";
        const std::size_t at = text.find(key);
        return at == std::string::npos ? 0 : std::stol(text.substr(at + key.size()));
    }

    engine::TestDriver driver;

private:
    void TapACard() {
        std::vector<AfrikaBonusGameCard*> cards;
        driver.GetEngine().Scenes().ForEachLoadedScene([&cards](const engine::Scene& scene) {
            for (std::size_t i = 0; i < scene.RootCount(); ++i) {
                scene.Root(i).GetComponentsInChildren<AfrikaBonusGameCard>(cards);
            }
        });
        for (AfrikaBonusGameCard* card : cards) {
            if (!card->rotated && card->IsInteractable()) {
                engine::EventSystem::ClickObject(card->Owner());
                return;
            }
        }
    }

    testsupport::TempFolder _folder;
    slotserver::GameServer _server;
};

// Spins the standard reels with a combination highlighted across the middle
// row and the big win's coins flying.
void BusyFrame(Machine& machine) {
    Slots& slots = *Slots::Instance();
    UIInGame& ui = *UIInGame::Instance();
    slots.reelController->SpinReel(SlotType::Standard);
    std::vector<engine::GameObject*> icons;
    for (Reel* reel : slots.reelController->StandardReels()) icons.push_back(reel->ViewIcon(1));
    engine::GameObject& effect = slots.linesController->Owner().CreateChild("WinEffect");
    effect.transform.Stretch();
    slots.linesController->winEffect(effect, icons, 0);
    ui.bigWin->SetActive(true);
    ui.bigWinValue->text = "12 500";
    ui.bigWinParticles->Play();
    machine.driver.RunFrames(120);  // particles at their steady count
}

// Whether the busy frame is still what it should be: reels moving, the
// highlight on show and coins in the air; the figures are void otherwise.
bool StillBusy(benchmark::State& state) {
    const Slots* slots = Slots::Instance();
    const UIInGame* ui = UIInGame::Instance();
    const char* missing = !slots || !slots->reelController->AnySpinning() ? "the reels stopped"
        : slots->linesController->Owner().ChildCount() == 0               ? "no line is highlighted"
        : !ui || ui->bigWinParticles->AliveCount() == 0                   ? "no coin flies"
                                                                          : nullptr;
    if (missing) state.SkipWithError(missing);
    return !missing;
}

// The real strip's travel over the run, in holder units: the reels moved.
float StripTravel(const Reel& reel, float before) {
    return std::fabs(reel.cardHandler->Child(0).transform.localPosition.y - before);
}

void FrameUpdate(benchmark::State& state) {
    Machine machine;
    BusyFrame(machine);
    if (!StillBusy(state)) return;
    for (auto _ : state) machine.driver.GetEngine().Step();
    if (!StillBusy(state)) return;
    state.counters["coins_in_flight"] = static_cast<double>(UIInGame::Instance()->bigWinParticles->AliveCount());
}
BENCHMARK(FrameUpdate)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// Each iteration steps the game one frame (untimed) and draws it (timed).
void FrameRender(benchmark::State& state) {
    Machine machine;
    BusyFrame(machine);
    auto renderer = engine::Renderer::CreateHeadless();
    const Reel& reel = *Slots::Instance()->reelController->StandardReels()[0];
    const float start = reel.cardHandler->Child(0).transform.localPosition.y;
    float travel = 0;
    for (auto _ : state) {
        machine.driver.GetEngine().Step();
        travel = std::max(travel, StripTravel(reel, start));
        const auto began = std::chrono::steady_clock::now();
        renderer->Render(machine.driver.GetEngine().Scenes());
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
    }
    if (!StillBusy(state)) return;
    state.counters["draw_calls_per_frame"] =
        static_cast<double>(renderer->DrawCallCount()) / static_cast<double>(state.iterations());
    state.counters["strip_travel"] = travel;
}
BENCHMARK(FrameRender)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseManualTime();

// Game seconds from the press until every reel rests, beside what the waits
// and motions imply: the press window, then for each reel in turn its stop
// (the waits, its run down to rest and its bounce, as the reel counts them).
// What is left is the server's answer and any stall of the client's own.
// Press to rest of a standard spin against the sum of what the rules make it
// take; the rest split into the wait for the server's answer (the reels run
// meanwhile) and the frames between one reel's rest and the next one's stop.
void StandardSpinTime(benchmark::State& state) {
    Machine machine;
    double measured = 0;
    double implied = 0;
    double answerWait = 0;
    double betweenReels = 0;
    for (auto _ : state) {
        Slots& slots = *Slots::Instance();
        const std::vector<Reel*> reels = slots.reelController->StandardReels();
        std::vector<double> restAt(reels.size());
        std::vector<engine::Event<int>::Id> listeners;
        for (std::size_t i = 0; i < reels.size(); ++i) {
            listeners.push_back(
                reels[i]->OnRest.Subscribe([&restAt, i](int) { restAt[i] = engine::Time::TimeSinceStart(); }));
        }
        const double start = engine::Time::TimeSinceStart();
        slots.SpinButton();
        machine.driver.RunUntil([&slots] { return slots.IsSpin(); }, 5);
        const double spinStart = engine::Time::TimeSinceStart();
        machine.driver.RunUntil([&slots] { return slots.reelController->AnySpinning(); }, 5);
        const double reelsStart = engine::Time::TimeSinceStart();
        machine.driver.RunUntil([&slots] { return !slots.reelController->AnySpinning(); }, 60);
        measured = engine::Time::TimeSinceStart() - start;
        implied = (spinStart - start);
        for (const Reel* reel : reels) implied += reel->LastStopSeconds();
        answerWait = restAt[0] - reels[0]->LastStopSeconds() - reelsStart;
        betweenReels = 0;
        for (std::size_t i = 1; i < reels.size(); ++i)
            betweenReels += restAt[i] - reels[i]->LastStopSeconds() - restAt[i - 1];
        for (std::size_t i = 0; i < reels.size(); ++i) reels[i]->OnRest.Unsubscribe(listeners[i]);
        machine.driver.RunUntil(AtRest, 60);
    }
    state.counters["press_to_rest_s"] = measured;
    state.counters["implied_s"] = implied;
    state.counters["stall_frames"] = (measured - implied) * 60;
    state.counters["answer_wait_frames"] = answerWait * 60;
    state.counters["between_reels_frames"] = betweenReels * 60;
}
BENCHMARK(StandardSpinTime)->Iterations(5)->Unit(benchmark::kMillisecond);

void ResidentMemory(benchmark::State& state) {
    Machine machine;
    double at100 = 0;
    double at1000 = 0;
    for (auto _ : state) {
        for (int spin = 1; spin <= 1000; ++spin) {
            machine.Spin(true);
            if (spin == 100) at100 = ResidentMegabytes();
        }
        at1000 = ResidentMegabytes();
    }
    state.counters["spins_served"] = static_cast<double>(machine.ServedSpins());
    state.counters["rss_mb_at_100"] = at100;
    state.counters["rss_mb_at_1000"] = at1000;
    state.counters["growth_mb"] = at1000 - at100;
}
BENCHMARK(ResidentMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
