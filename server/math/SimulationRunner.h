#pragma once

#include "server/math/Machine.h"
#include "server/math/SimulationStats.h"

#include <cstdint>

namespace slotserver::math {

// A seeded simulation spread over threads. Rounds are played in chunks, each
// with a generator of its own seeded from the run's seed and the chunk's
// index, and each chunk is taken by whichever thread is free: a fast core
// plays more chunks than a slow one, so no thread waits for the slowest at
// the end, and the figures depend on the seed only, not on the number of
// threads. Each thread adds to figures of its own, merged at the end.
class SimulationRunner {
public:
    static constexpr uint64_t CHUNK_ROUNDS = 1u << 16;

    struct Result {
        SimulationStats stats;
        double cpuSeconds = 0;  // the threads' processor time, summed
    };

    static Result Run(const Machine& machine, uint64_t rounds, int bet, uint64_t seed, int threads);
};

}  // namespace slotserver::math
