#pragma once

#include "server/math/MachineModel.h"
#include "server/math/Random.h"
#include "server/math/View.h"

#include <array>
#include <vector>

namespace slotserver::math {

// One mode's reel strips, ready to spin: a stop offset per reel drawn
// uniformly, the view read from the strip from that offset on (wrapping).
class ReelSet {
public:
    ReelSet(const ReelStrips& strips, const std::vector<int>& rows);

    void Spin(Random& random, View& view) const;
    void Stop(const std::array<uint16_t, MAX_REELS>& offsets, View& view) const;

    int ReelCount() const { return _reelCount; }
    int Rows(int reel) const { return _rows[reel]; }
    int Length(int reel) const { return _lengths[reel]; }

private:
    int _reelCount = 0;
    std::array<int, MAX_REELS> _rows{};
    std::array<uint32_t, MAX_REELS> _lengths{};
    // Each strip followed by its first rows again, so a view never wraps.
    std::array<std::vector<uint8_t>, MAX_REELS> _unrolled;
};

} // namespace slotserver::math
