#pragma once

#include <cstdint>
#include <string>

namespace slotserver::math {

struct SpinOutput {
    std::string currMode;  // "STANDARD" | "FREESPINS" | "RESPINS" | "BONUS"
    bool chargesBet = false;  // true only for a standard spin (free spins, respins, bonus cost nothing)
    int64_t win = 0;  // coins credited to the balance by this spin (all wins are credited at
                      // once, features included; the client only animates)
    std::string resultJson;  // a JSON object: every SpinResult member the machine decides
                             // (bet, appliedBet, win, savedWin, view, offsets, currMode, type, icons,
                             //  nextModes, bonusCards, bonusCardsCost, bonusSequence, bonusWin, and
                             //  machine-specific members) -- NOT balance, playerLevel, exp, newSlotId,
                             // which the API layer adds
    std::string state;  // the new opaque state to store with this spin
    std::string nextMode;  // the mode the next spin will play: "BONUS" while a bonus game waits
                           // to be played (the player record's unfinished bonus machine)
};

}  // namespace slotserver::math
