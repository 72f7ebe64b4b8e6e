#pragma once

#include "server/math/MachineModel.h"
#include "server/math/Random.h"
#include "server/math/View.h"

#include <array>
#include <string_view>
#include <vector>

namespace slotserver::math {

// One mode's reel strips, ready to spin: a stop offset per reel drawn
// uniformly, the view read from the strip from that offset on (wrapping).
//
// A line can only pay when its first two icons, or its last two, already
// agree (or one of them is wild). Tables over the offsets of reels 0 and 1,
// and of the last two reels, give the lines where that holds, so the line
// evaluation skips the others.
class ReelSet {
public:
    ReelSet(const MachineModel& model, std::string_view mode);

    void Spin(Random& random, View& view) const;
    void Stop(const std::array<uint16_t, MAX_REELS>& offsets, View& view) const;

    int ReelCount() const { return _reelCount; }
    int Rows(int reel) const { return _rows[reel]; }
    int Length(int reel) const { return static_cast<int>(_lengths[reel]); }

private:
    struct Window {
        uint8_t scatters = 0;
        uint8_t bonusIcons = 0;
    };
    std::vector<uint64_t> PairTable(const MachineModel& model, int outer, int inner) const;

    int _reelCount = 0;
    std::array<int, MAX_REELS> _rows{};
    std::array<uint32_t, MAX_REELS> _lengths{};
    // Each strip followed by its first rows again, so a view never wraps.
    std::array<std::vector<uint8_t>, MAX_REELS> _unrolled;
    std::array<std::vector<Window>, MAX_REELS> _windows;
    std::vector<uint64_t> _leftPairs;    // [offset0 * length1 + offset1]
    std::vector<uint64_t> _rightPairs;   // [offsetLast * lengthBeforeLast + offsetBeforeLast]
};

} // namespace slotserver::math
