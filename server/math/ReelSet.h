#pragma once

#include "server/math/LineCandidates.h"
#include "server/math/MachineModel.h"
#include "server/math/Random.h"
#include "server/math/View.h"

#include <algorithm>
#include <array>
#include <cstring>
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
    // Windows point into the mask tables, which a move keeps and a copy would not.
    ReelSet(const ReelSet&) = delete;
    ReelSet& operator=(const ReelSet&) = delete;
    ReelSet(ReelSet&&) = default;
    ReelSet& operator=(ReelSet&&) = default;

    using Offsets = std::array<uint16_t, MAX_REELS>;

    void Spin(Random& random, View& view) const;
    Offsets Draw(Random& random) const;  // uniform stop offsets
    void Stop(const Offsets& offsets, View& view) const;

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
        // The reel's candidate masks at this offset as read from each end;
        // null beyond the candidates' depth from that end.
        const uint64_t* fromLeft = nullptr;
        const uint64_t* fromRight = nullptr;
    };

    // Calls `work.template operator()<REELS>()` with the reel count as a
    // constant, which unrolls every loop over the reels.
    template <class Work>
    decltype(auto) WithReelCount(Work&& work) const {
        switch (_reelCount) {
            case 1:
                return work.template operator()<1>();
            case 2:
                return work.template operator()<2>();
            case 3:
                return work.template operator()<3>();
            case 4:
                return work.template operator()<4>();
            case 5:
                return work.template operator()<5>();
            default:
                return work.template operator()<MAX_REELS>();
        }
    }
    template <int REELS>
    Offsets DrawReels(Random& random) const;
    template <int REELS>
    [[gnu::always_inline]] void StopReels(const Offsets& offsets, View& view) const;

    // The candidates' masks of every offset of a reel read from one end.
    std::vector<uint64_t> EndMasksOf(int reel, bool fromLeft) const;

    int _reelCount = 0;
    std::array<uint32_t, MAX_REELS> _lengths{};
    std::array<std::vector<Window>, MAX_REELS> _windows;  // by offset
    LineCandidates _candidates;
    // By reel and offset, MaskCount() each, as read from the left end (or the
    // right); empty for a reel beyond the candidates' depth from that end.
    std::array<std::vector<uint64_t>, MAX_REELS> _leftMasks;
    std::array<std::vector<uint64_t>, MAX_REELS> _rightMasks;
};

// Inline: the simulator spins several times per round, and a call would cost
// as much as the work.
inline void ReelSet::Spin(Random& random, View& view) const {
    WithReelCount([&]<int REELS>() { StopReels<REELS>(DrawReels<REELS>(random), view); });
}

inline ReelSet::Offsets ReelSet::Draw(Random& random) const {
    return WithReelCount([&]<int REELS>() { return DrawReels<REELS>(random); });
}

inline void ReelSet::Stop(const Offsets& offsets, View& view) const {
    WithReelCount([&]<int REELS>() { StopReels<REELS>(offsets, view); });
}

template <int REELS>
inline ReelSet::Offsets ReelSet::DrawReels(Random& random) const {
    // A local copy keeps the generator's state in registers between the draws.
    Random local = random;
    Offsets offsets{};
#pragma GCC unroll 6
    for (int reel = 0; reel < REELS; ++reel) {
        offsets[reel] = static_cast<uint16_t>(local.Below(_lengths[reel]));
    }
    random = local;
    return offsets;
}

template <int REELS>
inline void ReelSet::StopReels(const Offsets& offsets, View& view) const {
    // Everything is read before the view is written: a store to its cells,
    // bytes, could alias any member and force it to be read again.
    std::array<const Window*, REELS> shown;
    LineCandidates::EndMasks left{};
    LineCandidates::EndMasks right{};
#pragma GCC unroll 6
    for (int reel = 0; reel < REELS; ++reel) {
        shown[reel] = &_windows[reel][offsets[reel]];
    }
#pragma GCC unroll 6
    for (int position = 0; position < REELS; ++position) {
        left[position] = shown[position]->fromLeft;
        right[position] = shown[REELS - 1 - position]->fromRight;
    }
    const LineCandidates::Ends ends = _candidates.FromMasks(left, right, shown[0]->starts, shown[REELS - 1]->starts);
    int scatters = 0;
    int bonusIcons = 0;
#pragma GCC unroll 6
    for (int reel = 0; reel < REELS; ++reel) {
        const Window& window = *shown[reel];
        // A copy of a constant size compiles to one move.
        std::memcpy(&view.cells[View::Cell(reel, 0)], window.cells.data(), MAX_ROWS);
        view.present[reel] = window.present;
        scatters += window.scatters;
        bonusIcons += window.bonusIcons;
    }
    view.offsets = offsets;
    view.scatters = scatters;
    view.bonusIcons = bonusIcons;
    view.leftCandidates = ends.left;
    view.rightCandidates = ends.right;
    view.candidatesKnown = true;
}

}  // namespace slotserver::math
