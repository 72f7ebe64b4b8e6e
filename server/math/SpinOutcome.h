#pragma once

#include "server/math/LineWins.h"
#include "server/math/View.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace slotserver::math {

// What every machine's spin decides, before it is written as JSON; a machine's
// own outcome adds its features' fields.
struct SpinOutcome {
    std::string_view mode;
    int bet = 0;  // the bet the win was computed on
    View view;
    LineWins wins;
    int64_t win = 0;
    int64_t savedWin = 0;  // the running features' total, this spin included
    int freeSpinsAwarded = 0;
    bool respinTriggered = false;
    bool bonusTriggered = false;
    bool special = false;  // the machine's own feature showed on this spin
    // Pay-row entries paid by this spin other than line runs: {icon, entry from 1}
    std::array<std::pair<uint8_t, uint8_t>, 8> extraHits{};
    int extraHitCount = 0;

    void AddExtraHit(int icon, int entry) {
        if (extraHitCount < static_cast<int>(extraHits.size())) {
            extraHits[extraHitCount++] = {static_cast<uint8_t>(icon), static_cast<uint8_t>(entry)};
        }
    }

    void Start(std::string_view spinMode, int spinBet) {
        mode = spinMode;
        bet = spinBet;
        wins.Clear();
        win = 0;
        savedWin = 0;
        freeSpinsAwarded = 0;
        respinTriggered = false;
        bonusTriggered = false;
        special = false;
        extraHitCount = 0;
    }
};

}  // namespace slotserver::math
