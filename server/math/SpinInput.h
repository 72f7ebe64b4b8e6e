#pragma once

#include "server/math/Feature.h"

#include <optional>
#include <string>

namespace slotserver::math {

struct SpinInput {
    int bet = 0;  // already checked by the caller to be one of the machine's bets
    std::string state;  // opaque feature state of this account on this machine; "" = never played
    std::optional<Feature> forced;  // honoured only when the spin is a standard spin; consumed by it
};

}  // namespace slotserver::math
