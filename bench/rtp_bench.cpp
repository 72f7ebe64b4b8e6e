// Spins per second of the Africa machine: the simulator's loop (no JSON) and
// a full server spin (state in, result and state JSON out).
#include "server/math/MachineCatalog.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

using namespace slotserver::math;

const Machine& Africa() {
    static const MachineCatalog catalog = [] {
        const char* dir = std::getenv("SLOTS_SOURCE_DIR");
        return MachineCatalog::Load(std::filesystem::path(dir != nullptr ? dir : ".") / "assets/models");
    }();
    return *catalog.Find("AFRICA");
}

void SimulatedRounds(benchmark::State& state) {
    const Machine& africa = Africa();
    Random random(1);
    SimulationStats stats;
    for (auto _ : state) {
        africa.Simulate(1000, 100, random, stats);
    }
    state.SetItemsProcessed(static_cast<int64_t>(stats.rounds));
    uint64_t spins = 0;
    for (const uint64_t played : stats.spins) {
        spins += played;
    }
    state.counters["spins/s"] = benchmark::Counter(static_cast<double>(spins), benchmark::Counter::kIsRate);
}
BENCHMARK(SimulatedRounds);

void ServerSpins(benchmark::State& state) {
    const Machine& africa = Africa();
    Random random(1);
    std::string accountState;
    for (auto _ : state) {
        SpinOutput output = africa.Spin(SpinInput{100, accountState, std::nullopt}, random);
        accountState = std::move(output.state);
        benchmark::DoNotOptimize(output.resultJson);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ServerSpins);

}  // namespace

BENCHMARK_MAIN();
