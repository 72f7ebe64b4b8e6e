#pragma once

#include "server/math/MachineModel.h"

#include <array>
#include <cstdint>

namespace slotserver::math {

// The icons a spin shows, by reel and row, the stop offsets that gave them and
// what the reel set worked out on the way: the lines that may pay, the
// free-spin and bonus icons in view, and which icons each reel shows. Fixed
// size, so the simulator copies it without allocating.
struct View {
    std::array<uint8_t, MAX_REELS * MAX_ROWS> cells{};
    std::array<uint16_t, MAX_REELS> offsets{};
    uint64_t leftCandidates = ~0ULL;  // a line whose bit is clear pays nothing from the left
    uint64_t rightCandidates = ~0ULL;  // ... nor from the right
    bool candidatesKnown = false;  // false: the line evaluation works them out from the cells
    int scatters = 0;
    int bonusIcons = 0;
    std::array<uint64_t, MAX_REELS> present{};  // per reel, bit i: icon i (1 to 63) in view

    static constexpr int Cell(int reel, int row) { return reel * MAX_ROWS + row; }
    static constexpr uint64_t PresenceBit(int icon) { return icon > 0 && icon < 64 ? 1ULL << icon : 0; }
    int At(int reel, int row) const { return cells[Cell(reel, row)]; }
    // Whether `icon` (1 to 63) shows on the reel.
    bool Shows(int reel, int icon) const { return (present[reel] & PresenceBit(icon)) != 0; }

    // Replaces one icon; the candidates are to be worked out again.
    void Set(int reel, int row, int icon) {
        Replace(reel, row, icon);
        UpdatePresent(reel);
    }
    // Replaces the first `rows` icons of the reel at once.
    void Fill(int reel, int rows, int icon) {
        for (int row = 0; row < rows; ++row) {
            Replace(reel, row, icon);
        }
        UpdatePresent(reel);
    }

private:
    void Replace(int reel, int row, int icon) {
        uint8_t& cell = cells[Cell(reel, row)];
        scatters += (icon == SCATTER_ICON) - (cell == SCATTER_ICON);
        bonusIcons += (icon == BONUS_ICON) - (cell == BONUS_ICON);
        cell = static_cast<uint8_t>(icon);
        candidatesKnown = false;
    }
    void UpdatePresent(int reel) {
        uint64_t bits = 0;
        for (int each = 0; each < MAX_ROWS; ++each) {
            bits |= PresenceBit(cells[Cell(reel, each)]);
        }
        present[reel] = bits;
    }
};

}  // namespace slotserver::math
