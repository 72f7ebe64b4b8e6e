/*
 * Plays through every combination of stop offsets and sums the line coefficients into exact
 * totals. The offsets of reel 0 are dealt out among threads; for each one EnumerateFrom turns the
 * remaining reels like an odometer and fills a part of its own, so the counters need no lock. The
 * parts are added after the joins, and being integers they give the same result for any thread
 * count.
 */
#include "server/math/BaseGameEnumerator.h"

#include "server/math/LineEvaluator.h"
#include "server/math/ReelSet.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace slotserver::math {
namespace {

// Walks every offset of reels 1.. for the given offset of reel 0.
void EnumerateFrom(uint16_t firstOffset, const ReelSet& reels, int variants,
                   const BaseGameEnumerator::StandardCoef& coef, BaseGameFigures& figures) {
    const int reelCount = reels.ReelCount();
    std::array<uint16_t, MAX_REELS> offsets{};
    offsets[0] = firstOffset;
    View stopped;
    while (true) {
        reels.Stop(offsets, stopped);
        for (int variant = 0; variant < variants; ++variant) {
            // The callback may change the view it gets, so each variant starts from a fresh copy;
            // the icon counts below come from the unchanged stops.
            View view = stopped;
            const int64_t total = coef(view, variant);
            ++figures.combinations;
            figures.totalCoef += static_cast<uint64_t>(total);
            figures.winningCombinations += total > 0 ? 1 : 0;
            ++figures.scatters[stopped.scatters];
            ++figures.bonusIcons[stopped.bonusIcons];
        }
        // The last reel turns fastest and a reel that wraps carries to its left: with lengths 3,
        // 2, 2, offsets 0,0,1 become 0,1,0. A carry that arrives at reel 0 ends the walk.
        int reel = reelCount - 1;
        while (reel > 0 && ++offsets[reel] == reels.Length(reel)) {
            offsets[reel] = 0;
            --reel;
        }
        if (reel == 0) {
            return;
        }
    }
}

void Add(BaseGameFigures& total, const BaseGameFigures& part) {
    total.combinations += part.combinations;
    total.winningCombinations += part.winningCombinations;
    total.totalCoef += part.totalCoef;
    for (size_t i = 0; i < total.scatters.size(); ++i) {
        total.scatters[i] += part.scatters[i];
        total.bonusIcons[i] += part.bonusIcons[i];
    }
}

}  // namespace

BaseGameFigures BaseGameEnumerator::Enumerate(const MachineModel& model, int threads) {
    const LineEvaluator evaluator(model);
    return Enumerate(model, threads, 1, [&evaluator](View& view, int) {
        LineWins wins;
        evaluator.Evaluate(view, wins);
        return wins.totalCoef;
    });
}

// Workers call `coef` concurrently, so it must not change shared state unsynchronised.
BaseGameFigures BaseGameEnumerator::Enumerate(const MachineModel& model, int threads, int variants,
                                              const StandardCoef& coef) {
    const ReelSet reels(model, MODE_STANDARD);
    const int firstLength = reels.Length(0);
    std::vector<BaseGameFigures> parts(static_cast<size_t>(firstLength));
    std::vector<std::thread> workers;
    const int workerCount = std::clamp(threads, 1, firstLength);
    for (int worker = 0; worker < workerCount; ++worker) {
        workers.emplace_back([&, worker] {
            // With 10 offsets and 4 workers, worker 1 takes 1, 5 and 9.
            for (int offset = worker; offset < firstLength; offset += workerCount) {
                EnumerateFrom(static_cast<uint16_t>(offset), reels, variants, coef, parts[static_cast<size_t>(offset)]);
            }
        });
    }
    for (auto& worker : workers) {
        worker.join();
    }
    BaseGameFigures total;
    for (const auto& part : parts) {
        Add(total, part);
    }
    return total;
}

}  // namespace slotserver::math
