// The lobby as a player meets it: the real clock, the embedded server, a
// returning player's data folder, headless. Figures:
// - from the press of ReturnToLobby in a machine to the lobby's first
//   interactive frame (loading screen gone); goal 300 ms. The first return of
//   a run draws the lobby's art and is reported apart (cold).
// - a lobby frame with the machine strip gliding: the engine's update
//   without drawing (goal 0.5 ms) and the software renderer's drawing at
//   1080 x 1920 (goal 5 ms).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/ScrollView.h"
#include "game/app/ClientApp.h"
#include "game/economy/FirstPurchasePopup.h"
#include "game/startup/SceneController.h"
#include "game/startup/Terms.h"
#include "game/ui/lobby/SlotIconsSlider.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// One client for the whole program: a brand-new player with the terms
// accepted, landed in a machine; the returns go between the lobby and AFRICA.
class Game {
public:
    static Game& Get() {
        static Game game;
        return game;
    }

    bool Ready() const { return _ready; }
    engine::Engine& GetEngine() { return _app->GetEngine(); }

    // Runs frames until `scene` (any scene after the start when empty) is active
    // with its loading screen gone; false after 20 s.
    bool FramesUntil(const std::string& scene) {
        const Clock::time_point start = Clock::now();
        while (Seconds(start) < 20) {
            _app->Frame();
            const auto* controller = GetEngine().Scenes().FindObjectOfType<SceneController>();
            const std::string active = GetEngine().Scenes().ActiveSceneName();
            const bool there = scene.empty() ? !active.empty() && active != "StartScene" : active == scene;
            if (there && controller && !controller->IsLoading()) return true;
        }
        return false;
    }

    // Seconds from ReturnToLobby in the machine to the lobby's first interactive frame.
    double ReturnToLobby() {
        const Clock::time_point press = Clock::now();
        SceneController::Instance()->ReturnToLobby();
        if (!FramesUntil("Lobby")) return -1;
        const double seconds = Seconds(press);
        SceneController::Instance()->LoadScene("AFRICA");
        return FramesUntil("AFRICA") ? seconds : -1;
    }

    double ColdReturn() const { return _coldReturn; }

private:
    Game() {
        engine::Log::SetConsoleThreshold(engine::LogLevel::Error);
        std::string pattern = (std::filesystem::temp_directory_path() / "slots-lobby-bench-XXXXXX").string();
        _dataFolder = ::mkdtemp(pattern.data());
        CommandLine commandLine;
        commandLine.headless = true;
        commandLine.dataDir = _dataFolder;
        commandLine.window = engine::Vec2{1080, 1920};
        _app = std::make_unique<ClientApp>(commandLine, std::filesystem::read_symlink("/proc/self/exe"));
        engine::DataFolder::Use(_dataFolder);
        engine::Preferences::Shared().SetInt(Terms::ID_TERMS, 1);
        FirstPurchasePopup::IsShowInSession = true;  // the starter pack is not part of the figure
        std::string failure;
        if (!_app->Prepare(&failure)) {
            std::fprintf(stderr, "lobby bench: %s\n", failure.c_str());
            return;
        }
        _ready = FramesUntil("");  // a new player lands in one of the machines in play
        if (_ready) _coldReturn = ReturnToLobby();
        _ready = _coldReturn >= 0;
    }
    ~Game() {
        _app.reset();
        std::filesystem::remove_all(_dataFolder);
    }

    std::filesystem::path _dataFolder;
    std::unique_ptr<ClientApp> _app;
    bool _ready = false;
    double _coldReturn = -1;
};

void BM_ReturnToLobbyToInteractive(benchmark::State& state) {
    Game& game = Game::Get();
    if (!game.Ready()) {
        state.SkipWithError("the game did not reach the lobby");
        return;
    }
    for (auto _ : state) {
        const double seconds = game.ReturnToLobby();
        if (seconds < 0) {
            state.SkipWithError("the lobby did not open");
            return;
        }
        state.SetIterationTime(seconds);
    }
    state.counters["cold_ms"] = game.ColdReturn() * 1e3;
}
BENCHMARK(BM_ReturnToLobbyToInteractive)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// The lobby, open, its strip thrown and gliding; back to the first machine
// whenever it has run past the last.
class GlidingStrip {
public:
    explicit GlidingStrip(engine::Engine& engine) {
        _slider = engine.Scenes().FindObjectOfType<SlotIconsSlider>();
        if (_slider) _slider->Scrolling(true);
    }
    bool Ready() const { return _slider != nullptr; }
    void KeepMoving() {
        if (!_slider || _slider->pansPos.size() < 2) return;
        engine::ScrollView& scroll = *_slider->scrollRect;
        if (scroll.ContentPosition().x < _slider->pansPos.back() - 300) {
            scroll.SetContentPosition({_slider->pansPos[1], scroll.ContentPosition().y});
        }
        scroll.SetVelocity({-1500, 0});
    }

private:
    SlotIconsSlider* _slider = nullptr;
};

// The lobby open and started, its engine drawing nothing (a benchmark draws
// with its own renderer); none, with the benchmark skipped, when it does not open.
engine::Engine* OpenLobby(benchmark::State& state) {
    Game& game = Game::Get();
    const bool inLobby = game.Ready() && game.GetEngine().Scenes().ActiveSceneName() == "Lobby";
    if (game.Ready() && !inLobby) SceneController::Instance()->ReturnToLobby();
    if (!game.Ready() || !game.FramesUntil("Lobby")) {
        state.SkipWithError("the game did not reach the lobby");
        return nullptr;
    }
    engine::Engine& engine = game.GetEngine();
    engine.AttachRenderer(nullptr);
    for (int frame = 0; frame < 10; ++frame) engine.Step();  // started, the strip laid out
    return &engine;
}

void BM_LobbyUpdateWithTheStripMoving(benchmark::State& state) {
    engine::Engine* engine = OpenLobby(state);
    if (!engine) return;
    GlidingStrip strip(*engine);
    for (auto _ : state) {
        strip.KeepMoving();
        engine->Step();
    }
    state.counters["running_components"] = static_cast<double>(engine->Components().RunningCount());
}
BENCHMARK(BM_LobbyUpdateWithTheStripMoving)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_LobbyRenderAt1080x1920(benchmark::State& state) {
    engine::Engine* engine = OpenLobby(state);
    if (!engine) return;
    GlidingStrip strip(*engine);
    std::unique_ptr<engine::Renderer> renderer = engine::Renderer::CreateHeadless();
    renderer->clearColor = engine::Color::Clear();  // the lobby's background covers the canvas
    for (auto _ : state) {
        state.PauseTiming();
        strip.KeepMoving();
        engine->Step();
        state.ResumeTiming();
        renderer->Render(engine->Scenes());
    }
    state.counters["draw_calls_per_frame"] =
        static_cast<double>(renderer->DrawCallCount()) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LobbyRenderAt1080x1920)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The lobby at rest, drawn at the default window's size on a software target,
// as a window without a GPU draws it: every frame whole (0), or only what
// changed (1: the timed reward's sunshine turning and its gift shaking).
void BM_IdleLobbyRenderAt540x960(benchmark::State& state) {
    engine::Engine* engine = OpenLobby(state);
    if (!engine) return;
    std::unique_ptr<engine::Renderer> renderer = engine::Renderer::CreateHeadless(engine->CanvasSize(), {540, 960});
    renderer->clearColor = engine::Color::Clear();
    renderer->drawsOnlyChanges = state.range(0) != 0;
    renderer->Render(engine->Scenes());
    for (auto _ : state) {
        state.PauseTiming();
        engine->Step();
        state.ResumeTiming();
        renderer->Render(engine->Scenes());
    }
    state.counters["draw_calls_per_frame"] =
        static_cast<double>(renderer->DrawCallCount()) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_IdleLobbyRenderAt540x960)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
