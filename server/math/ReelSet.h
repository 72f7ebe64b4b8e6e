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
// Whether a line can pay from the left is mostly settled by its first three
// icons (a run needs three of a kind for most icons), and from the right by
// its last three. Tables over the stop offsets of the first three reels and
// of the last three give the lines that may pay from each end, so the line
// evaluation skips the others. Strips too long for such a table use two
// reels, or no table at all.
class ReelSet {
public:
    ReelSet(const MachineModel& model, std::string_view mode);

    void Spin(Random& random, View& view) const;
    std::array<uint16_t, MAX_REELS> Draw(Random& random) const;  // uniform stop offsets
    void Stop(const std::array<uint16_t, MAX_REELS>& offsets, View& view) const;

    int ReelCount() const { return _reelCount; }
    int Length(int reel) const { return static_cast<int>(_lengths[reel]); }

private:
    struct Window {
        uint64_t present = 0;  // View::present of the reel
        uint8_t scatters = 0;
        uint8_t bonusIcons = 0;
    };
    // Lines that may pay from the end at `reels[0]`, by the offsets of `reels`.
    std::vector<uint32_t> PrefixTable(const MachineModel& model, const std::vector<int>& reels) const;
    size_t PrefixIndex(const std::array<uint16_t, MAX_REELS>& offsets, const std::vector<int>& reels) const;

    int _reelCount = 0;
    std::array<int, MAX_REELS> _rows{};
    std::array<uint32_t, MAX_REELS> _lengths{};
    // Each strip followed by its first rows again, so a view never wraps.
    std::array<std::vector<uint8_t>, MAX_REELS> _unrolled;
    std::array<std::vector<Window>, MAX_REELS> _windows;
    std::vector<int> _leftReels;  // the reels the left table is indexed by, outermost first
    std::vector<int> _rightReels;
    // 32-bit masks keep both tables in a core's cache; machines of more than 32
    // lines go without them.
    std::vector<uint32_t> _leftTable;
    std::vector<uint32_t> _rightTable;
};

}  // namespace slotserver::math
