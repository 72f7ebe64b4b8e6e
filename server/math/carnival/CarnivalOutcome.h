#pragma once

#include "server/math/SpinOutcome.h"
#include "server/math/carnival/CarnivalMaskGame.h"

namespace slotserver::math {

// Everything one Carnival spin decided, before it is written as JSON.
struct CarnivalOutcome : SpinOutcome {
    bool bonusRound = false;  // this spin played the mask game
    MaskRound masks;
};

}  // namespace slotserver::math
