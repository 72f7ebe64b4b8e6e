#pragma once

#include "server/math/SpinOutcome.h"
#include "server/math/vikings/VikingsBoardGame.h"

#include <cstdint>

namespace slotserver::math {

// Everything one Vikings spin decided, before it is written as JSON.
struct VikingsOutcome : SpinOutcome {
    int ship = 0;  // the ship's position during this spin
    bool bonusRound = false;  // this spin played the board game
    BoardRound board;
};

}  // namespace slotserver::math
