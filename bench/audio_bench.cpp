// Start-up cost of the synthesised sounds: every effect and music loop.
#include <benchmark/benchmark.h>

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

}  // namespace

BENCHMARK_MAIN();
