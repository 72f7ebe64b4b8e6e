#pragma once

#include "server/math/LineCandidates.h"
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
// Everything a reel's stop decides is worked out at load, once per stop
// offset: the cells it shows, the icons among them, its free-spin and bonus
// icons and what it adds to the lines that may pay (LineCandidates), so that
// a stop copies a few words per reel.
class ReelSet {
public:
    ReelSet(const MachineModel& model, std::string_view mode);

    void Spin(Random& random, View& view) const { Stop(Draw(random), view); }
    std::array<uint16_t, MAX_REELS> Draw(Random& random) const {  // uniform stop offsets
        // A local copy keeps the generator's state in registers between the draws.
        Random local = random;
        std::array<uint16_t, MAX_REELS> offsets{};
#pragma GCC unroll 6
        for (int reel = 0; reel < _reelCount; ++reel) {
            offsets[reel] = static_cast<uint16_t>(local.Below(_lengths[reel]));
        }
        random = local;
        return offsets;
    }
    void Stop(const std::array<uint16_t, MAX_REELS>& offsets, View& view) const;

    int ReelCount() const { return _reelCount; }
    int Length(int reel) const { return static_cast<int>(_lengths[reel]); }

private:
    // What one reel shows when it stops at one offset.
    struct Window {
        std::array<uint8_t, MAX_ROWS> cells{};  // rows beyond the reel's hold 0, as in a View
        uint64_t present = 0;  // View::present of the reel
        uint8_t scatters = 0;
        uint8_t bonusIcons = 0;
        LineCandidates::Starts starts;  // the runs the reel can start as an end reel
    };

    int _reelCount = 0;
    std::array<uint32_t, MAX_REELS> _lengths{};
    std::array<std::vector<Window>, MAX_REELS> _windows;  // by offset
    LineCandidates _candidates;
    std::array<std::vector<uint64_t>, MAX_REELS> _masks;  // by offset, MaskCount() each
};

}  // namespace slotserver::math
