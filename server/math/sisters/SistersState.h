#pragma once

#include "server/math/FeatureState.h"
#include "server/math/MachineModel.h"

#include <string>
#include <string_view>

namespace slotserver::math {

// What an account has pending on the Sisters machine between two spins: free
// spins, and the season the next spin plays in.
struct SistersState : FeatureState {
    bool summer = true;

    std::string_view NextMode() const { return freeSpinsLeft > 0 ? MODE_FREESPINS : MODE_STANDARD; }
    bool IsStandard() const { return freeSpinsLeft == 0; }

    static SistersState Parse(const std::string& text);
    std::string Serialize() const;
};

}  // namespace slotserver::math
