#pragma once

#include "server/math/MachineModel.h"
#include "server/math/View.h"

#include <array>
#include <cstdint>
#include <functional>

namespace slotserver::math {

// Exact figures of the standard strips' line game, from every combination of
// stop offsets. Counts of the free-spin and bonus icons in view come along so
// that their trigger chances are exact too.
struct BaseGameFigures {
    uint64_t combinations = 0;
    uint64_t winningCombinations = 0;
    uint64_t totalCoef = 0;  // summed over all combinations
    std::array<uint64_t, MAX_REELS * MAX_ROWS + 1> scatters{};  // combinations by number of 55 in view
    std::array<uint64_t, MAX_REELS * MAX_ROWS + 1> bonusIcons{};  // combinations by number of 77 in view

    // Line wins returned per coin staked: coef is in units of the bet per line.
    double LineRtp(int lineCount) const {
        return static_cast<double>(totalCoef) / (static_cast<double>(combinations) * lineCount);
    }
};

class BaseGameEnumerator {
public:
    // A standard spin's line coefficient (units of the bet per line) from the
    // view its stops give; `variant` is one of the equally likely conditions the
    // machine may be in (e.g. a season), 0 when it has none.
    using StandardCoef = std::function<int64_t(View& view, int variant)>;

    static BaseGameFigures Enumerate(const MachineModel& model, int threads);  // plain line pays
    // Every combination once per variant.
    static BaseGameFigures Enumerate(const MachineModel& model, int threads, int variants, const StandardCoef& coef);
};

}  // namespace slotserver::math
