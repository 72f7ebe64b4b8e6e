// Spins per second of every machine: the simulator's loop (no JSON) and a
// full server spin (state in, result and state JSON out), one benchmark per
// machine kind with a model.
#include "server/math/MachineCatalog.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using namespace slotserver::math;

// Loads the models once, on the first call, from assets/models under SLOTS_SOURCE_DIR or, when
// that is unset, under the working directory. The catalog is static, so the Machine pointers that
// main registers stay valid while the benchmarks run.
const MachineCatalog& Catalog() {
    static const MachineCatalog catalog = [] {
        const char* dir = std::getenv("SLOTS_SOURCE_DIR");
        return MachineCatalog::Load(std::filesystem::path(dir != nullptr ? dir : ".") / "assets/models");
    }();
    return catalog;
}

// One iteration is a batch of 1000 at the first listed bet, so the time per iteration covers the
// whole batch. The fixed seed repeats the same random sequence in every run.
void SimulatedRounds(benchmark::State& state, const Machine* machine) {
    Random random(1);
    SimulationStats stats;
    for (auto _ : state) {
        machine->Simulate(1000, machine->Model().bets.front(), random, stats);
    }
    // Items are rounds; the spins are summed separately below and kIsRate divides them by the
    // elapsed time.
    state.SetItemsProcessed(static_cast<int64_t>(stats.rounds));
    uint64_t spins = 0;
    for (const uint64_t played : stats.spins) {
        spins += played;
    }
    state.counters["spins/s"] = benchmark::Counter(static_cast<double>(spins), benchmark::Counter::kIsRate);
}

void ServerSpins(benchmark::State& state, const Machine* machine) {
    Random random(1);
    std::string accountState;
    for (auto _ : state) {
        SpinOutput output = machine->Spin(SpinInput{machine->Model().bets.front(), accountState, std::nullopt}, random);
        // Each spin starts from the state the previous one returned; only the first gets an empty
        // state.
        accountState = std::move(output.state);
        benchmark::DoNotOptimize(output.resultJson);
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

int main(int argc, char** argv) {
    // The types are known only once the catalog is loaded, so registration happens here, before
    // the run.
    for (const std::string& type : Catalog().Types()) {
        const Machine* machine = Catalog().Find(type);
        benchmark::RegisterBenchmark(("SimulatedRounds/" + type).c_str(), SimulatedRounds, machine);
        benchmark::RegisterBenchmark(("ServerSpins/" + type).c_str(), ServerSpins, machine);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
