#pragma once

#include "server/math/MachineModel.h"
#include "server/math/View.h"

#include <array>
#include <cstdint>
#include <vector>

namespace slotserver::math {

// Which lines of a view can pay from each end, worked out for all lines at
// once with bit masks, so that the line evaluation reads only those.
//
// A run of an icon pays from some count on; a line can pay with that icon
// from an end only when its cells from that end show the icon or the wild on
// at least that many reels. For each icon that pays along lines (and the
// wild, when it pays alone) a reel's mask holds the lines whose cell on that
// reel shows it or the wild; a line is a candidate from the left when, for
// some icon, the masks of the first reels all hold it. Only the icons the end
// reel shows can start a run there, all of them when it shows a wild. The
// candidates include every line that pays, and are exactly those when longer
// runs never pay less often than shorter ones.
class LineCandidates {
public:
    // The icons (as mask indexes) that can start a run on a reel stopped at
    // one offset: one per row, so that the loop over them runs the same count
    // every spin; a row whose icon starts none holds the index of a mask that
    // is always empty.
    struct Starts {
        bool every = false;  // the reel shows a wild
        uint8_t count = 0;
        std::array<uint8_t, MAX_ROWS> slots{};
    };
    struct Ends {
        uint64_t left = 0;
        uint64_t right = 0;
    };
    // One end's masks (MaskCount() each) by reel position from that end, the
    // end reel first, for the first Depth() positions.
    using EndMasks = std::array<const uint64_t*, MAX_REELS>;

    explicit LineCandidates(const MachineModel& model);

    int MaskCount() const { return static_cast<int>(_icons.size()) + 1; }  // the last always empty
    // How many reels from an end decide whether a line may pay from there.
    int Depth() const { return _depth; }
    // Whether the reel lies within Depth() reels of the left (or right) end.
    bool WithinDepth(int reel, bool fromLeft) const { return Position(reel, fromLeft) < _depth; }
    // `masks[k]` (MaskCount() of them) for the reel whose cells, row 0 first,
    // are `column`, read from one end: the lines through a cell showing mask
    // k's icon or the wild, and every line when the icon pays with fewer reels
    // than the reel's position from that end, so that a run is the AND of the
    // masks of Depth() reels.
    void EndReelMasks(int reel, bool fromLeft, const uint8_t* column, uint64_t* masks) const;
    Starts StartsOf(int reel, const uint8_t* column) const;

    // From each end's masks, as EndReelMasks gives them, and the starts of
    // the two end reels, as StartsOf gives them.
    [[gnu::always_inline]] Ends FromMasks(const EndMasks& left, const EndMasks& right, const Starts& leftStarts,
                                          const Starts& rightStarts) const;
    // The same from the view's cells, for views changed after they stopped.
    Ends FromView(const View& view) const;

private:
    int Position(int reel, bool fromLeft) const { return fromLeft ? reel : _reelCount - 1 - reel; }
    // Lines that may pay from one end; DEPTH is _depth.
    template <int DEPTH>
    [[gnu::always_inline]] uint64_t FromEnd(const EndMasks& masks, const Starts& starts) const;
    template <int DEPTH>
    [[gnu::always_inline]] Ends BothEnds(const EndMasks& left, const EndMasks& right, const Starts& leftStarts,
                                         const Starts& rightStarts) const;

    int _reelCount = 0;
    std::array<int, MAX_REELS> _rows{};
    std::vector<int> _icons;  // by mask index
    int _depth = 0;  // the longest of the shortest paying runs
    // By reel position from an end and mask index: every line where the icon
    // pays with fewer reels than the position, so that a run is the AND of
    // Depth() masks; 0 for the empty mask.
    std::array<std::vector<uint64_t>, MAX_REELS> _beyondShortest;
    std::array<uint8_t, 256> _slot{};  // an icon's mask index, the empty mask's for the others
    std::array<std::array<uint64_t, MAX_ROWS>, MAX_REELS> _linesThrough{};  // by reel and row
};

// Inline: a stop works them out, and the calls would cost as much as the work.
template <int DEPTH>
inline uint64_t LineCandidates::FromEnd(const EndMasks& masks, const Starts& starts) const {
    const auto runFrom = [&masks](int slot) {
        uint64_t run = masks[0][slot];
#pragma GCC unroll 6
        for (int position = 1; position < DEPTH; ++position) {
            run &= masks[position][slot];
        }
        return run;
    };
    uint64_t lines = 0;
    if (starts.every) {
        for (int slot = 0; slot < static_cast<int>(_icons.size()); ++slot) {
            lines |= runFrom(slot);
        }
        return lines;
    }
#pragma GCC unroll 8
    for (int i = 0; i < starts.count; ++i) {
        lines |= runFrom(starts.slots[i]);
    }
    return lines;
}

template <int DEPTH>
inline LineCandidates::Ends LineCandidates::BothEnds(const EndMasks& left, const EndMasks& right,
                                                     const Starts& leftStarts, const Starts& rightStarts) const {
    return Ends{FromEnd<DEPTH>(left, leftStarts), FromEnd<DEPTH>(right, rightStarts)};
}

inline LineCandidates::Ends LineCandidates::FromMasks(const EndMasks& left, const EndMasks& right,
                                                      const Starts& leftStarts, const Starts& rightStarts) const {
    // The depth fixed at compile time unrolls the loops over the reels.
    switch (_depth) {
        case 0:
            return Ends{};
        case 1:
            return BothEnds<1>(left, right, leftStarts, rightStarts);
        case 2:
            return BothEnds<2>(left, right, leftStarts, rightStarts);
        case 3:
            return BothEnds<3>(left, right, leftStarts, rightStarts);
        case 4:
            return BothEnds<4>(left, right, leftStarts, rightStarts);
        case 5:
            return BothEnds<5>(left, right, leftStarts, rightStarts);
        default:
            return BothEnds<MAX_REELS>(left, right, leftStarts, rightStarts);
    }
}

}  // namespace slotserver::math
