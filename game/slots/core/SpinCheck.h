#pragma once

#include "game/net/records/SlotDto.h"
#include "game/net/records/SpinResult.h"

// Checks a spin result against the machine's record before anything shows
// it: a combination with an icon the machine does not have or a line it
// cannot draw is dropped, a view icon the machine does not have and a short
// list of offsets are reported. Each problem is one log line; what remains
// is safe to show.
class SpinCheck {
public:
    static constexpr int ROWS = 3;

    // The number of problems found.
    static int Clean(SpinResult& result, const SlotDto& record);
};
