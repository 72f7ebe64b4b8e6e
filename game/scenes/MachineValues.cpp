/*
 * Finds the tallest reel's row count, 0 without reels.
 */
#include "game/scenes/MachineValues.h"

#include <algorithm>

int MachineValues::MostRows() const {
    return rowsPerReel.empty() ? 0 : *std::max_element(rowsPerReel.begin(), rowsPerReel.end());
}
