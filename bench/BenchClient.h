#pragma once

// The client as a player meets it, for the benchmarks of its screens: the
// real clock, the embedded server, a brand-new player's data folder with the
// terms accepted, headless at 1080 x 1920; the starter pack kept away.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "game/app/ClientApp.h"
#include "game/economy/FirstPurchasePopup.h"
#include "game/startup/SceneController.h"
#include "game/startup/Terms.h"

namespace bench {

using Clock = std::chrono::steady_clock;

inline double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

class BenchClient {
public:
    // `name` names the data folder and the failure message; with `record`
    // the run is recorded into that file (--record).
    explicit BenchClient(const std::string& name, std::optional<std::filesystem::path> record = std::nullopt) {
        engine::Log::SetConsoleThreshold(engine::LogLevel::Error);
        std::string pattern = (std::filesystem::temp_directory_path() / ("slots-" + name + "-XXXXXX")).string();
        _dataFolder = ::mkdtemp(pattern.data());
        CommandLine commandLine;
        commandLine.headless = true;
        commandLine.dataDir = _dataFolder;
        commandLine.window = engine::Vec2{1080, 1920};
        commandLine.record = std::move(record);
        _app = std::make_unique<ClientApp>(commandLine, std::filesystem::read_symlink("/proc/self/exe"));
        engine::DataFolder::Use(_dataFolder);
        engine::Preferences::Shared().SetInt(Terms::ID_TERMS, 1);
        FirstPurchasePopup::IsShowInSession = true;
        std::string failure;
        if (!_app->Prepare(&failure)) {
            std::fprintf(stderr, "%s: %s\n", name.c_str(), failure.c_str());
            return;
        }
        _ready = FramesUntil("");  // a new player lands in one of the machines in play
    }
    ~BenchClient() {
        _app.reset();
        std::filesystem::remove_all(_dataFolder);
    }
    BenchClient(const BenchClient&) = delete;
    BenchClient& operator=(const BenchClient&) = delete;

    bool Ready() const { return _ready; }
    engine::Engine& GetEngine() { return _app->GetEngine(); }
    void Frame() { _app->Frame(); }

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

private:
    std::filesystem::path _dataFolder;
    std::unique_ptr<ClientApp> _app;
    bool _ready = false;
};

// One run per iteration, its seconds (below 0: it failed) taken as the
// iteration's manual time.
template <typename Run>
void TimeEachRun(benchmark::State& state, bool ready, const char* failure, Run run) {
    if (!ready) return state.SkipWithError(failure);
    for (auto _ : state) {
        const double seconds = run();
        if (seconds < 0) return state.SkipWithError(failure);
        state.SetIterationTime(seconds);
    }
}

// Frames of the engine, each after `move`: the engine's update alone, as the
// engine draws nothing.
template <typename Move>
void StepFrames(benchmark::State& state, engine::Engine& engine, Move move) {
    for (auto _ : state) {
        move();
        engine.Step();
    }
    state.counters["running_components"] = static_cast<double>(engine.Components().RunningCount());
}

// The same frames drawn by a headless software renderer at 1080 x 1920, only
// the drawing timed; the renderer is handed back for a last look.
template <typename Move>
std::unique_ptr<engine::Renderer> RenderFrames(benchmark::State& state, engine::Engine& engine, Move move,
                                               engine::Color clearColor) {
    std::unique_ptr<engine::Renderer> renderer = engine::Renderer::CreateHeadless();
    renderer->clearColor = clearColor;
    for (auto _ : state) {
        state.PauseTiming();
        move();
        engine.Step();
        state.ResumeTiming();
        renderer->Render(engine.Scenes());
    }
    state.counters["draw_calls_per_frame"] =
        static_cast<double>(renderer->DrawCallCount()) / static_cast<double>(state.iterations());
    return renderer;
}

}  // namespace bench
