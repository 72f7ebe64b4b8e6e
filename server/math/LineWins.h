#pragma once

#include "server/math/MachineModel.h"

#include <array>
#include <cstdint>

namespace slotserver::math {

// One paying run on one line, as the client's winning-combination record has it.
struct LineWin {
    uint8_t line = 0;
    uint8_t icon = 0;
    uint8_t count = 0;
    bool left = true;  // counted from the leftmost reel; false: from the rightmost
    int32_t coef = 0;  // in units of the bet per line
};

// The paying runs of one spin, at most two per line.
struct LineWins {
    std::array<LineWin, 2 * MAX_LINES> items{};
    int size = 0;
    int64_t totalCoef = 0;

    void Clear() {
        size = 0;
        totalCoef = 0;
    }
    void Add(const LineWin& win) {
        items[size++] = win;
        totalCoef += win.coef;
    }
};

}  // namespace slotserver::math
