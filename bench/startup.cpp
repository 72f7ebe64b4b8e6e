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
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "game/app/ClientApp.h"
#include "game/app/ClientPaths.h"
#include "game/app/EmbeddedServer.h"
#include "game/economy/Player.h"
#include "game/net/ServerInfo.h"
#include "game/startup/IMachineSetup.h"
#include "game/startup/SceneController.h"
#include "game/startup/Terms.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Seconds from the run's start to each step; -1 when the run did not get there.
// The steps after the first frame are seen at the end of the frame in which
// they happened.
struct Figures {
    double engineMade = -1;  // the engine, the renderer and the start scene's load requested
    double firstFrame = -1;
    double serverAddress = -1;  // the embedded server serves and the session has its address
    double session = -1;  // tokens in hand
    double player = -1;  // the player record applied
    double catalogue = -1;  // the slot list in
    double firstSceneFrame = -1;
    double openingBegun = -1;  // the machine's own set-up progress has moved
    double firstInteractiveFrame = -1;
};

void Mark(double* step, bool reached, Clock::time_point start) {
    if (*step < 0 && reached) *step = std::chrono::duration<double>(Clock::now() - start).count();
}

std::filesystem::path Self() { return std::filesystem::read_symlink("/proc/self/exe"); }

std::filesystem::path FreshDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "slots-bench-XXXXXX").string();
    return ::mkdtemp(pattern.data());
}

double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// The median of one step over several runs, in seconds.
double Median(const std::vector<Figures>& runs, double Figures::*step) {
    std::vector<double> values;
    for (const Figures& figures : runs) values.push_back(figures.*step);
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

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
    Mark(&figures.engineMade, true, start);
    engine::SceneManager& scenes = app.GetEngine().Scenes();
    for (int frame = 0; frame < 60 * 60; ++frame) {
        const std::string before = scenes.ActiveSceneName();
        app.Frame();
        // A frame draws the scene that was active while it ran.
        Mark(&figures.firstFrame, before == "StartScene", start);
        const ServerInfo& info = *ServerInfo::Instance();
        Mark(&figures.serverAddress, !info.ServerUrl().empty(), start);
        Mark(&figures.session, info.IsInit(), start);
        Mark(&figures.player, Player::Instance()->Model().HasData(), start);
        Mark(&figures.catalogue, info.SlotsDataReady, start);
        const bool inFirstScene = before != "" && before != "StartScene";
        Mark(&figures.firstSceneFrame, inFirstScene, start);
        const auto* setup = scenes.FindObjectOfType<IMachineSetup>();
        Mark(&figures.openingBegun, inFirstScene && setup && setup->SetupProgress() > 0, start);
        const auto* controller = scenes.FindObjectOfType<SceneController>();
        const bool ready = inFirstScene && controller && !controller->IsLoading();
        Mark(&figures.firstInteractiveFrame, ready, start);
        if (ready) break;
        app.WaitForNextFrame();
    }
    return figures;
}

// Runs `measure` in a forked child on a fresh data folder, so that every run starts cold.
template <typename Result, typename Measure>
Result InChild(Measure measure) {
    int channel[2];
    if (::pipe(channel) != 0) return {};
    const std::filesystem::path dataFolder = FreshDataFolder();
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        const Result result = measure(dataFolder);
        [[maybe_unused]] const ssize_t written = ::write(channel[1], &result, sizeof result);
        ::_exit(0);
    }
    ::close(channel[1]);
    Result result;
    if (::read(channel[0], &result, sizeof result) != sizeof result) result = {};
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    std::filesystem::remove_all(dataFolder);
    return result;
}

Figures MeasureInChild() { return InChild<Figures>(MeasureOnce); }

struct ServerStart {
    double listens = -1;  // takes requests
    double machinesMade = -1;  // takes spins too
};

// In the child: the embedded server alone, started as the client starts it.
ServerStart MeasureServerStart(const std::filesystem::path& dataFolder) {
    const std::optional<std::filesystem::path> root = ClientPaths::FindRoot(Self());
    if (!root) return {};
    const Clock::time_point start = Clock::now();
    EmbeddedServer server;
    server.StartInBackground({ClientPaths::ServerSettings(*root), ClientPaths::Models(*root), dataFolder},
                             std::nullopt);
    std::string error;
    std::optional<bool> listens;
    while (!(listens = server.BackgroundStart(false, &error)))
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    ServerStart figures;
    if (*listens) figures.listens = Seconds(start);
    if (server.BackgroundStart(true, &error) == std::optional<bool>(true)) figures.machinesMade = Seconds(start);
    if (!error.empty()) std::fprintf(stderr, "startup bench: %s\n", error.c_str());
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

// Where the time goes: each step's median over eleven cold starts, in
// milliseconds from the run's start, as counters of one measurement.
void BM_StartUpSteps(benchmark::State& state) {
    constexpr int RUNS = 11;
    const std::vector<std::pair<const char*, double Figures::*>> steps{
        {"1_engine_made", &Figures::engineMade},
        {"2_first_frame", &Figures::firstFrame},
        {"3_server_address", &Figures::serverAddress},
        {"4_session", &Figures::session},
        {"5_player", &Figures::player},
        {"6_catalogue", &Figures::catalogue},
        {"7_first_scene_frame", &Figures::firstSceneFrame},
        {"8_opening_begun", &Figures::openingBegun},
        {"9_interactive", &Figures::firstInteractiveFrame},
    };
    for (auto _ : state) {
        std::vector<Figures> runs;
        for (int run = 0; run < RUNS; ++run) runs.push_back(MeasureInChild());
        for (const auto& [name, step] : steps) state.counters[name] = Median(runs, step) * 1000;
        state.SetIterationTime(Median(runs, &Figures::firstInteractiveFrame));
    }
}

void BM_EmbeddedServerListens(benchmark::State& state) {
    for (auto _ : state) Report(state, InChild<ServerStart>(MeasureServerStart).listens);
}

void BM_EmbeddedServerMakesItsMachines(benchmark::State& state) {
    for (auto _ : state) Report(state, InChild<ServerStart>(MeasureServerStart).machinesMade);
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
BENCHMARK(BM_EmbeddedServerListens)->Apply(ColdStarts);
BENCHMARK(BM_EmbeddedServerMakesItsMachines)->Apply(ColdStarts);
BENCHMARK(BM_StartUpSteps)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExecOfTheProgram)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
