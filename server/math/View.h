#pragma once

#include "server/math/MachineModel.h"

#include <array>
#include <cstdint>

namespace slotserver::math {

// The icons a spin shows, by reel and row, plus the stop offsets that gave
// them. Fixed size so the simulator copies it without allocating.
struct View {
    std::array<uint8_t, MAX_REELS * MAX_ROWS> cells{};
    std::array<uint16_t, MAX_REELS> offsets{};

    static constexpr int Cell(int reel, int row) { return reel * MAX_ROWS + row; }
    int At(int reel, int row) const { return cells[Cell(reel, row)]; }
    void Set(int reel, int row, int icon) { cells[Cell(reel, row)] = static_cast<uint8_t>(icon); }
};

} // namespace slotserver::math
