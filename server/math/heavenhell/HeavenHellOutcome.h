#pragma once

#include "server/math/SpinOutcome.h"
#include "server/math/heavenhell/HeavenHellWheel.h"

namespace slotserver::math {

// Everything one Heaven and Hell spin decided, before it is written as JSON.
struct HeavenHellOutcome : SpinOutcome {
    bool bonusRound = false;  // this spin played the wheel game
    WheelRound wheel;
};

}  // namespace slotserver::math
