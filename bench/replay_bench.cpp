// What recording a session costs a frame of the real client (headless at
// 1080 x 1920, the embedded server, a new player in AFRICA at rest), against a frame's budget at 60 fps (16.7 ms;
// target at most 2 %):
// - the recorder's own work a frame: the clock's line, two input events, the
//   flush to the file, and a state hash every SessionHeader::DEFAULT_HASH_FRAMES
//   frames, timed alone;
// - one state hash of the machine's screen;
// - whole frames of the client with and without --record, for the total.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchClient.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/SceneManager.h"
#include "game/app/replay/GameState.h"
#include "game/app/replay/SessionRecorder.h"
#include "game/startup/SceneController.h"

namespace {

constexpr double FRAME_BUDGET_MICROSECONDS = 1e6 / 60;

std::filesystem::path RecordFile(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("replay-bench-" + name + ".jsonl.gz");
}

// AFRICA open; false when it could not be reached.
bool InAfrica(bench::BenchClient& client) {
    if (!client.Ready()) return false;
    if (client.GetEngine().Scenes().ActiveSceneName() != "AFRICA") SceneController::Instance()->LoadScene("AFRICA");
    return client.FramesUntil("AFRICA");
}

void RecorderWorkPerFrame(benchmark::State& state) {
    bench::BenchClient client("replay-bench");
    if (!InAfrica(client)) return state.SkipWithError("the client did not reach AFRICA");
    std::string error;
    const std::filesystem::path file = RecordFile("work");
    auto recorder = SessionRecorder::Create(file, SessionHeader{}, &error);
    if (!recorder) return state.SkipWithError(error.c_str());
    const std::vector<engine::InputEvent> frameInput{
        engine::InputEvent::Pointer(engine::InputEvent::Kind::PointerDown, {540, 1600}),
        engine::InputEvent::Pointer(engine::InputEvent::Kind::PointerUp, {540, 1600})};
    std::uint64_t frame = 0;
    const bench::Clock::time_point start = bench::Clock::now();
    for (auto _ : state) {
        recorder->Frame(1.0 / 60, static_cast<double>(++frame) / 60);
        std::vector<engine::InputEvent> input = frameInput;
        recorder->Pass(input);
        if (frame % SessionHeader::DEFAULT_HASH_FRAMES == 0) {
            recorder->Checkpoint(GameState::Observe(client.GetEngine()).Hash());
        }
        recorder->EndFrame();
    }
    const double microseconds = bench::Seconds(start) * 1e6 / static_cast<double>(state.iterations());
    state.counters["budget_percent"] = microseconds * 100 / FRAME_BUDGET_MICROSECONDS;
    recorder.reset();
    state.counters["file_bytes_per_frame"] =
        static_cast<double>(std::filesystem::file_size(file)) / static_cast<double>(state.iterations());
    std::filesystem::remove(file);
}
BENCHMARK(RecorderWorkPerFrame)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

void StateHashOfTheScreen(benchmark::State& state) {
    bench::BenchClient client("replay-bench");
    if (!InAfrica(client)) return state.SkipWithError("the client did not reach AFRICA");
    for (auto _ : state) benchmark::DoNotOptimize(GameState::Observe(client.GetEngine()).Hash());
}
BENCHMARK(StateHashOfTheScreen)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// Arg 1 records into a file; the difference to arg 0 is the whole cost.
void ClientFrame(benchmark::State& state) {
    const std::filesystem::path file = RecordFile("frames");
    bench::BenchClient client("replay-bench", state.range(0) ? std::optional(file) : std::nullopt);
    if (!InAfrica(client)) return state.SkipWithError("the client did not reach AFRICA");
    for (auto _ : state) client.Frame();
    std::filesystem::remove(file);
}
BENCHMARK(ClientFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
