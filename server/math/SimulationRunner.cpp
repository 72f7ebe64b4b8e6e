/*
 * Splits a run into numbered chunks that the calling thread and its helpers take from one shared
 * counter. Each thread writes only to its own part, and the parts are merged after the helpers
 * have been joined, so the figures need no lock.
 */
#include "server/math/SimulationRunner.h"

#include "server/math/Random.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <time.h>
#include <vector>

namespace slotserver::math {
namespace {

// One thread's figures on cache lines of their own, so that no two threads
// write the same line.
struct alignas(64) ThreadPart {
    SimulationStats stats;
    double cpuSeconds = 0;
};

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Depends on the chunk's index and not on the thread, which keeps a run repeatable. The + 1 keeps
// chunk 0 from using the bare seed.
Random ChunkRandom(uint64_t seed, uint64_t chunk) { return Random(seed + 0x9e3779b97f4a7c15ULL * (chunk + 1)); }

}  // namespace

SimulationRunner::Result SimulationRunner::Run(const Machine& machine, uint64_t rounds, int bet, uint64_t seed,
                                               int threads) {
    // Rounds up: 100000 rounds make 2 chunks, the second with the remaining 34464.
    const uint64_t chunks = (rounds + CHUNK_ROUNDS - 1) / CHUNK_ROUNDS;
    std::atomic<uint64_t> nextChunk{0};
    // Sized before any thread starts, as the workers hold references to its elements. A thread
    // count of zero or less still leaves one part.
    std::vector<ThreadPart> parts(static_cast<size_t>(std::max(1, threads)));
    const auto work = [&](ThreadPart& part) {
        const double started = ThreadCpuSeconds();
        // Relaxed order is enough: the counter only has to hand out each index once, and join
        // makes the figures visible to the merge.
        for (uint64_t chunk = nextChunk.fetch_add(1, std::memory_order_relaxed); chunk < chunks;
             chunk = nextChunk.fetch_add(1, std::memory_order_relaxed)) {
            Random random = ChunkRandom(seed, chunk);
            machine.Simulate(std::min(CHUNK_ROUNDS, rounds - chunk * CHUNK_ROUNDS), bet, random, part.stats);
        }
        part.cpuSeconds = ThreadCpuSeconds() - started;
    };
    std::vector<std::thread> workers;
    // Starts at 1 because the calling thread works on part 0 itself.
    for (size_t t = 1; t < parts.size(); ++t) {
        workers.emplace_back(work, std::ref(parts[t]));
    }
    work(parts[0]);
    for (auto& worker : workers) {
        worker.join();
    }
    Result result;
    for (const ThreadPart& part : parts) {
        result.stats.Merge(part.stats);
        result.cpuSeconds += part.cpuSeconds;
    }
    return result;
}

}  // namespace slotserver::math
