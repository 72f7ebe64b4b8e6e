#pragma once

#include "game/net/records/SlotDto.h"
#include "game/net/records/SpinResult.h"

#include <vector>

// Checks a spin result against the machine's record before anything shows
// it: a combination with an icon the machine does not have or a line it
// cannot draw is dropped, a view icon the machine does not have and a short
// list of offsets are reported. Each problem is one log line; what remains
// is safe to show.
class SpinCheck {
public:
    // The number of problems found.
    static int Clean(SpinResult& result, const SlotDto& record);
    // Each reel's rows in view: the record's field when it gives one entry a
    // reel, else the result's view when it has one column a reel, else as
    // many rows as the record's lines reach.
    static std::vector<int> RowsPerReel(const SpinResult& result, const SlotDto& record);
};
