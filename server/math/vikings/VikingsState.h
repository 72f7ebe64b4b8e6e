#pragma once

#include "server/math/FeatureState.h"
#include "server/math/MachineModel.h"
#include "server/math/View.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace slotserver::math {

inline constexpr int SHIP_POSITIONS = 9;  // 0 to 8; the bonus game starts at 8

// What an account has pending on the Vikings machine between two spins.
// Pending features play in the order bonus game, respins, free spins.
struct VikingsState : FeatureState {
    int ship = 0;  // the ship's position for the next spin
    bool bonusPending = false;
    bool respins = false;  // a respin follows
    uint64_t sticky = 0;  // bit View::Cell(reel, row): the cell holds a sticky icon
    View lastView;  // shown again by the bonus game, which spins no reels

    std::string_view NextMode() const {
        return bonusPending ? MODE_BONUS : respins ? MODE_RESPINS : freeSpinsLeft > 0 ? MODE_FREESPINS : MODE_STANDARD;
    }
    bool IsStandard() const { return !bonusPending && !respins && freeSpinsLeft == 0; }

    static VikingsState Parse(const std::string& text);
    std::string Serialize() const;
};

}  // namespace slotserver::math
