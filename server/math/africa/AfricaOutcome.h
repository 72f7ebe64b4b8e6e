#pragma once

#include "server/math/SpinOutcome.h"
#include "server/math/africa/AfricaBonusGame.h"

namespace slotserver::math {

// Everything one Africa spin decided, before it is written as JSON.
struct AfricaOutcome : SpinOutcome {
    bool bonusRound = false;  // this spin played the card game
    BonusRound bonus;
};

}  // namespace slotserver::math
