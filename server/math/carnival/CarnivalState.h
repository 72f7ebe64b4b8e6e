#pragma once

#include "server/math/FeatureState.h"
#include "server/math/MachineModel.h"
#include "server/math/View.h"

#include <string>
#include <string_view>

namespace slotserver::math {

// What an account has pending on the Carnival machine between two spins.
// Pending features play in the order mask game, free spins.
struct CarnivalState : FeatureState {
    bool bonusPending = false;
    bool wildsForced = false;  // the next free spin stops where its wilds turn the characters
    View lastView;  // shown again by the mask game, which spins no reels

    std::string_view NextMode() const {
        return bonusPending ? MODE_BONUS : freeSpinsLeft > 0 ? MODE_FREESPINS : MODE_STANDARD;
    }
    bool IsStandard() const { return NextMode() == MODE_STANDARD; }

    static CarnivalState Parse(const std::string& text);
    std::string Serialize() const;
};

}  // namespace slotserver::math
