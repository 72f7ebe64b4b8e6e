#pragma once

#include "server/math/LineWins.h"
#include "server/math/View.h"
#include "server/math/africa/AfricaBonusGame.h"

#include <cstdint>
#include <string_view>

namespace slotserver::math {

// Everything one Africa spin decided, before it is written as JSON.
struct AfricaOutcome {
    std::string_view mode;
    int bet = 0;  // the bet the win was computed on
    View view;
    LineWins wins;
    int64_t win = 0;
    int64_t savedWin = 0;  // the running features' total, this spin included
    int freeSpinsAwarded = 0;
    bool respinTriggered = false;
    bool bonusTriggered = false;
    bool bonusRound = false;  // this spin played the card game
    BonusRound bonus;
};

}  // namespace slotserver::math
