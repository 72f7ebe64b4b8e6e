// Start-up cost of the synthesised sounds: every effect and music loop.
#include <benchmark/benchmark.h>

#include "engine/audio/MusicRecipes.h"
#include "engine/audio/SoundRecipes.h"

namespace {

void SynthesiseEffects(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(engine::SoundRecipes::Effects());
}
BENCHMARK(SynthesiseEffects)->Unit(benchmark::kMillisecond);

void SynthesiseMusic(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(engine::MusicRecipes::Loops());
}
BENCHMARK(SynthesiseMusic)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
