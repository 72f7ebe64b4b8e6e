#pragma once

#include "server/math/View.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace slotserver::math {

// What an account has pending on the Africa machine between two spins.
// Pending features play in the order respins, bonus round, free spins.
struct AfricaState {
    int bet = 0;  // the bet of the standard spin that started the features
    int freeSpinsLeft = 0;
    int respinsLeft = 0;  // 2: the cards stand on the outer reels, 1: next to the centre
    bool lionOnLeft = false;  // the lion card walks in from the left
    bool bonusPending = false;
    int64_t savedWin = 0;  // won so far by the running features
    View lastView;  // shown again by a bonus round, which spins no reels

    std::string_view NextMode() const {
        return respinsLeft > 0  ? MODE_RESPINS
            : bonusPending      ? MODE_BONUS
            : freeSpinsLeft > 0 ? MODE_FREESPINS
                                : MODE_STANDARD;
    }
    bool IsStandard() const { return respinsLeft == 0 && !bonusPending && freeSpinsLeft == 0; }

    // "" is a fresh account; text that does not read as a state also gives a
    // fresh state, so a damaged record costs at most the features it held.
    static AfricaState Parse(const std::string& text);
    std::string Serialize() const;
};

}  // namespace slotserver::math
