#pragma once

#include <string>
#include <string_view>

#include "game/net/records/SpinResult.h"
#include "game/slots/core/SlotEnums.h"

// The rules that read a spin result's modes, without a scene.
class ModeRules {
public:
    struct Decision {
        std::string nextMode;
        // The spin was refused for a short balance: the no-money popup is due.
        bool noMoney = false;
    };

    // First match wins: a short balance, respins, a bonus game, no free spins
    // left, free spins. A pending respin thus wins over a bonus game, and a
    // bonus game over free spins.
    static Decision NextModeOf(const SpinResult& result);
    // The reel mode a machine opens in for the last spin's mode.
    static SlotType ReelsModeAtStart(std::string_view currMode);
};
