/*
 * Narrows down, from both ends of the reels, which icons may pay on which lines, keeping a set of
 * lines as a 64-bit mask. The constructor turns the model's lines and pays into lookup tables;
 * FromView uses them to build one mask per reel and icon slot and passes these on with the icons
 * found in the end columns. ANDing a slot's masks over the positions leaves the lines that hold
 * the icon's shortest paying run, wilds included.
 */
#include "server/math/LineCandidates.h"

#include <algorithm>

namespace slotserver::math {
namespace {

bool PaysAlongLines(int icon) { return icon != SCATTER_ICON && icon != BONUS_ICON; }

// The smallest count from which `row` pays, 0 when it never pays within `reels`.
int ShortestPayingRun(const std::vector<int>& row, int reels) {
    // Entry count - 1 is the pay for that count, so {0, 0, 5, 20} gives 3.
    for (int count = 1; count <= std::min(reels, static_cast<int>(row.size())); ++count) {
        if (row[static_cast<size_t>(count - 1)] > 0) {
            return count;
        }
    }
    return 0;
}

}  // namespace

LineCandidates::LineCandidates(const MachineModel& model) : _reelCount(model.ReelCount()) {
    for (int reel = 0; reel < _reelCount; ++reel) {
        _rows[reel] = model.rows[reel];
    }
    for (size_t line = 0; line < model.lines.size(); ++line) {
        for (int reel = 0; reel < _reelCount; ++reel) {
            // One bit per line, so a model can have at most 64 lines.
            _linesThrough[reel][model.lines[line][reel]] |= 1ULL << line;
        }
    }
    std::vector<int> shortestRuns;  // by mask index
    std::array<int, 256> slots;
    slots.fill(-1);
    for (const auto& [icon, row] : model.pays) {
        const int shortest = ShortestPayingRun(row, _reelCount);
        if (!PaysAlongLines(icon) || shortest == 0) {
            continue;
        }
        // A wild cell counts for all icons and is merged in separately, so it maps to no slot; the
        // wild's own pays still get an entry in `_icons`.
        if (icon != WILD_ICON) {
            slots[static_cast<size_t>(icon)] = static_cast<int>(_icons.size());
        }
        _icons.push_back(icon);
        shortestRuns.push_back(shortest);
        _depth = std::max(_depth, shortest);
    }
    const auto none = static_cast<uint8_t>(_icons.size());
    for (size_t icon = 0; icon < slots.size(); ++icon) {
        _slot[icon] = slots[icon] < 0 ? none : static_cast<uint8_t>(slots[icon]);
    }
    for (int position = 0; position < _reelCount; ++position) {
        _beyondShortest[position].assign(_icons.size() + 1, 0);
        for (size_t slot = 0; slot < _icons.size(); ++slot) {
            // Past its shortest run an icon is no longer restricted: with a run of 3, positions 0
            // to 2 start empty and later ones let all lines through. Icons with short runs thus
            // survive an AND over all `_depth` positions.
            _beyondShortest[position][slot] = position >= shortestRuns[slot] ? ~0ULL : 0;
        }
    }
}

void LineCandidates::EndReelMasks(int reel, bool fromLeft, const uint8_t* column, uint64_t* masks) const {
    uint64_t wild = 0;
    for (int row = 0; row < _rows[reel]; ++row) {
        wild |= column[row] == WILD_ICON ? _linesThrough[reel][row] : 0;
    }
    const std::vector<uint64_t>& beyond = _beyondShortest[Position(reel, fromLeft)];
    for (size_t slot = 0; slot < _icons.size(); ++slot) {
        masks[slot] = beyond[slot] | wild;
    }
    // Icons that pay along no line add to the empty mask, which is cleared after.
    for (int row = 0; row < _rows[reel]; ++row) {
        masks[_slot[column[row]]] |= _linesThrough[reel][row];
    }
    masks[_icons.size()] = 0;
}

LineCandidates::Starts LineCandidates::StartsOf(int reel, const uint8_t* column) const {
    // A repeated icon is read twice, which costs what reading the empty mask
    // instead would.
    Starts starts;
    for (int row = 0; row < _rows[reel]; ++row) {
        // A wild in the end column can begin a run of any icon, which its slot, the empty one,
        // would not tell.
        starts.every = starts.every || column[row] == WILD_ICON;
        starts.slots[starts.count++] = _slot[column[row]];
    }
    return starts;
}

LineCandidates::Ends LineCandidates::FromView(const View& view) const {
    // Even entries serve the left end, odd ones the right: on five reels, position 1 puts reel 1
    // in entry 2 and reel 3 in entry 3. The pointers below refer to this local array and are good
    // only until the return.
    std::array<std::array<uint64_t, MAX_ICON_ID + 1>, 2 * MAX_REELS> masks;
    EndMasks left{};
    EndMasks right{};
    for (int position = 0; position < _depth; ++position) {
        const int leftReel = position;
        const int rightReel = _reelCount - 1 - position;
        EndReelMasks(leftReel, true, &view.cells[View::Cell(leftReel, 0)], masks[2 * position].data());
        EndReelMasks(rightReel, false, &view.cells[View::Cell(rightReel, 0)], masks[2 * position + 1].data());
        left[position] = masks[2 * position].data();
        right[position] = masks[2 * position + 1].data();
    }
    const int last = _reelCount - 1;
    return FromMasks(left, right, StartsOf(0, &view.cells[View::Cell(0, 0)]),
                     StartsOf(last, &view.cells[View::Cell(last, 0)]));
}

}  // namespace slotserver::math
