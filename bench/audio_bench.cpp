// Start-up cost of the synthesised sounds: every effect and music loop (made
// on the audio's worker thread), and loading them into the output (on the
// main thread, a few milliseconds a frame; the longest clip is one step).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "engine/audio/AudioDevice.h"
#include "game/audio/GameSounds.h"
#include "game/audio/MusicRecipes.h"
#include "game/audio/SoundRecipes.h"

namespace {

void SynthesiseEffects(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SoundRecipes::Effects());
}
BENCHMARK(SynthesiseEffects)->Unit(benchmark::kMillisecond);

void SynthesiseMusic(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(MusicRecipes::Loops());
}
BENCHMARK(SynthesiseMusic)->Unit(benchmark::kMillisecond);

void LoadEveryClipIntoTheOutput(benchmark::State& state) {
    const auto clips = GameSounds::Library();
    const auto device = engine::AudioDevice::Open(true);
    if (!device) {
        state.SkipWithError("no audio output, not even the dummy one");
        return;
    }
    double longestMs = 0;  // of the last pass
    for (auto _ : state) {
        longestMs = 0;
        for (const engine::AudioClip& clip : clips->All()) {
            const auto start = std::chrono::steady_clock::now();
            device->Load(clip);
            longestMs = std::max(
                longestMs, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    state.counters["longest_clip_ms"] = longestMs;
}
BENCHMARK(LoadEveryClipIntoTheOutput)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
