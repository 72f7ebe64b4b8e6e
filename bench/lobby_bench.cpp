// The lobby as a player meets it: the real clock, the embedded server, a
// returning player's data folder, headless. Figures:
// - from the press of ReturnToLobby in a machine to the lobby's first
//   interactive frame (loading screen gone); goal 300 ms. The first return of
//   a run draws the lobby's art and is reported apart (cold).
// - a lobby frame with the machine strip gliding: the engine's update
//   without drawing (goal 0.5 ms) and the software renderer's drawing at
//   1080 x 1920 (goal 5 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/BenchClient.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/ScrollView.h"
#include "game/startup/SceneController.h"
#include "game/ui/lobby/SlotIconsSlider.h"

namespace {

using bench::Clock;
using bench::Seconds;

// One client for the whole program, landed in a machine; the returns go
// between the lobby and AFRICA.
class Game {
public:
    static Game& Get() {
        static Game game;
        return game;
    }

    bool Ready() const { return _ready; }
    engine::Engine& GetEngine() { return _client.GetEngine(); }
    bool FramesUntil(const std::string& scene) { return _client.FramesUntil(scene); }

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
        if (_client.Ready()) _coldReturn = ReturnToLobby();
        _ready = _coldReturn >= 0;
    }

    bench::BenchClient _client{"lobby-bench"};
    bool _ready = false;
    double _coldReturn = -1;
};

void BM_ReturnToLobbyToInteractive(benchmark::State& state) {
    Game& game = Game::Get();
    bench::TimeEachRun(state, game.Ready(), "the lobby did not open", [&game] { return game.ReturnToLobby(); });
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
    bench::StepFrames(state, *engine, [&strip] { strip.KeepMoving(); });
}
BENCHMARK(BM_LobbyUpdateWithTheStripMoving)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_LobbyRenderAt1080x1920(benchmark::State& state) {
    engine::Engine* engine = OpenLobby(state);
    if (!engine) return;
    GlidingStrip strip(*engine);
    // The lobby's background covers the canvas.
    bench::RenderFrames(
        state, *engine, [&strip] { strip.KeepMoving(); }, engine::Color::Clear());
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
