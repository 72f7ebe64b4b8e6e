#pragma once

#include "server/math/MachineModel.h"

#include <array>
#include <vector>

namespace slotserver::math {

// Free spins by the number of free-spin icons in view: from `minIcons` on,
// entry count − 1 of the pay row of 55, its last entry for more icons than it has.
class FreeSpinAwards {
public:
    FreeSpinAwards(const std::vector<int>& payRow, int minIcons) {
        for (int count = minIcons; count < static_cast<int>(_awards.size()) && !payRow.empty(); ++count) {
            _awards[static_cast<size_t>(count)] =
                payRow[static_cast<size_t>(std::min<int>(count, static_cast<int>(payRow.size())) - 1)];
        }
    }

    int For(int scatters) const { return _awards[static_cast<size_t>(scatters)]; }

private:
    std::array<int, MAX_REELS * MAX_ROWS + 1> _awards{};
};

}  // namespace slotserver::math
