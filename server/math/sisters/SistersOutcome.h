#pragma once

#include "server/math/SpinOutcome.h"

#include <array>

namespace slotserver::math {

// Everything one Sisters spin decided, before it is written as JSON.
struct SistersOutcome : SpinOutcome {
    bool summer = true;  // the season this spin played in
    int sisterIndex = -1;  // 0 the summer sister, 1 the winter sister, -1 none revealed
    std::array<int, MAX_REELS> sisterReels{};  // the reels the sister took, as wilds
    int sisterReelCount = 0;
    int wheelSector = -1;  // the free-spin wheel's sector, -1 when it was not played
    int lights = 0;  // lamps lit by the win
};

}  // namespace slotserver::math
