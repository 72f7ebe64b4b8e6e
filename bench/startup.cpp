// Start-up of the client as a player meets it: the real clock, the embedded
// server, a fresh data folder (a brand-new player, terms already accepted),
// headless drawing, frames paced as the program paces them. Each run is a forked child, so every run starts cold
// (no art drawn, no fonts open, no database). Figures, from the moment the
// run begins: the first frame that shows the start scene, the first frame of
// the first scene (a machine, for a new player) under its loading screen, and
// the first frame in which that scene takes input with its loading screen
// gone. A third figure is what exec of the program
// itself costs (slots --help), which comes on top of both for a real launch.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "game/app/ClientApp.h"
#include "game/startup/SceneController.h"
#include "game/startup/Terms.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Figures {
    double firstFrame = -1;
    double firstSceneFrame = -1;
    double firstInteractiveFrame = -1;
};

std::filesystem::path Self() { return std::filesystem::read_symlink("/proc/self/exe"); }

std::filesystem::path FreshDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "slots-bench-XXXXXX").string();
    return ::mkdtemp(pattern.data());
}

double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// In the child: one start-up, measured.
Figures MeasureOnce(const std::filesystem::path& dataFolder) {
    engine::Log::SetConsoleThreshold(engine::LogLevel::Error);
    const Clock::time_point start = Clock::now();
    CommandLine commandLine;
    commandLine.headless = true;
    commandLine.dataDir = dataFolder;
    ClientApp app(commandLine, Self());
    std::string failure;
    // Accepted terms, as a player starting the game a second time finds them.
    engine::DataFolder::Use(dataFolder);
    engine::Preferences::Shared().SetInt(Terms::ID_TERMS, 1);
    if (!app.Prepare(&failure)) {
        std::fprintf(stderr, "startup bench: %s\n", failure.c_str());
        return {};
    }
    Figures figures;
    engine::SceneManager& scenes = app.GetEngine().Scenes();
    for (int frame = 0; frame < 60 * 60; ++frame) {
        const std::string before = scenes.ActiveSceneName();
        app.Frame();
        // A frame draws the scene that was active while it ran.
        if (figures.firstFrame < 0 && before == "StartScene") figures.firstFrame = Seconds(start);
        const bool inFirstScene = before != "" && before != "StartScene";
        if (figures.firstSceneFrame < 0 && inFirstScene) figures.firstSceneFrame = Seconds(start);
        const auto* controller = scenes.FindObjectOfType<SceneController>();
        const bool ready = inFirstScene && controller && !controller->IsLoading();
        if (ready) {
            figures.firstInteractiveFrame = Seconds(start);
            break;
        }
        app.WaitForNextFrame();
    }
    return figures;
}

Figures MeasureInChild() {
    int channel[2];
    if (::pipe(channel) != 0) return {};
    const std::filesystem::path dataFolder = FreshDataFolder();
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        const Figures figures = MeasureOnce(dataFolder);
        [[maybe_unused]] const ssize_t written = ::write(channel[1], &figures, sizeof figures);
        ::_exit(0);
    }
    ::close(channel[1]);
    Figures figures;
    if (::read(channel[0], &figures, sizeof figures) != sizeof figures) figures = {};
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    std::filesystem::remove_all(dataFolder);
    return figures;
}

void Report(benchmark::State& state, double seconds) {
    if (seconds < 0) {
        state.SkipWithError("the start-up did not get there");
        return;
    }
    state.SetIterationTime(seconds);
}

void BM_StartToFirstFrame(benchmark::State& state) {
    for (auto _ : state) Report(state, MeasureInChild().firstFrame);
}

void BM_StartToFirstSceneFrame(benchmark::State& state) {
    for (auto _ : state) Report(state, MeasureInChild().firstSceneFrame);
}

void BM_StartToFirstInteractiveFrame(benchmark::State& state) {
    for (auto _ : state) Report(state, MeasureInChild().firstInteractiveFrame);
}

void BM_ExecOfTheProgram(benchmark::State& state) {
    const std::string slots = (Self().parent_path().parent_path() / "game" / "slots").string();
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        std::array<char*, 3> argv{const_cast<char*>(slots.c_str()), const_cast<char*>("--help"), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        pid_t child = 0;
        const int spawned = ::posix_spawn(&child, slots.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            state.SkipWithError("cannot start game/slots");
            return;
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        state.SetIterationTime(Seconds(start));
    }
}

}  // namespace

// Cold starts vary with what else the machine does: each figure is eleven
// runs of one start, reported as median, min and max.
void ColdStarts(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseManualTime()
        ->Iterations(1)
        ->Repetitions(11)
        ->ReportAggregatesOnly()
        ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
        ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
        ->Unit(benchmark::kMillisecond);
}

// Goals on the development machine: 100 ms to the first frame, 400 ms to the
// first interactive frame. A machine's opening lasts 30 frames (0.5 s at 60
// frames a second) after its scene's first frame, and a placeholder machine's
// as long: the first scene's frame shows the rest of the start-up.
BENCHMARK(BM_StartToFirstFrame)->Apply(ColdStarts);
BENCHMARK(BM_StartToFirstSceneFrame)->Apply(ColdStarts);
BENCHMARK(BM_StartToFirstInteractiveFrame)->Apply(ColdStarts);
BENCHMARK(BM_ExecOfTheProgram)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
