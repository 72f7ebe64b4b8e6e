#include "server/math/ReelSet.h"

#include <cstring>

namespace slotserver::math {

ReelSet::ReelSet(const MachineModel& model, std::string_view mode) : _reelCount(model.ReelCount()), _candidates(model) {
    const ReelStrips& strips = model.Strips(mode);
    const auto masks = static_cast<size_t>(_candidates.MaskCount());
    for (int reel = 0; reel < _reelCount; ++reel) {
        const Strip& strip = strips[reel];
        _lengths[reel] = static_cast<uint32_t>(strip.size());
        _masks[reel].resize(strip.size() * masks);
        for (size_t offset = 0; offset < strip.size(); ++offset) {
            Window window;
            for (int row = 0; row < model.rows[reel]; ++row) {
                const auto icon = static_cast<uint8_t>(strip[(offset + static_cast<size_t>(row)) % strip.size()]);
                window.cells[row] = icon;
                window.scatters += icon == SCATTER_ICON ? 1 : 0;
                window.bonusIcons += icon == BONUS_ICON ? 1 : 0;
                window.present |= View::PresenceBit(icon);
            }
            _candidates.ReelMasks(reel, window.cells.data(), _masks[reel].data() + offset * masks);
            window.starts = _candidates.StartsOf(reel, window.cells.data());
            _windows[reel].push_back(window);
        }
    }
}

void ReelSet::Stop(const std::array<uint16_t, MAX_REELS>& offsets, View& view) const {
    // Everything is read before the view is written: a store to its cells,
    // bytes, could alias any member and force it to be read again.
    const int reelCount = _reelCount;
    const auto maskCount = static_cast<size_t>(_candidates.MaskCount());
    std::array<const Window*, MAX_REELS> shown{};
    std::array<const uint64_t*, MAX_REELS> masks{};
#pragma GCC unroll 6
    for (int reel = 0; reel < reelCount; ++reel) {
        shown[reel] = &_windows[reel][offsets[reel]];
        masks[reel] = _masks[reel].data() + offsets[reel] * maskCount;
    }
    const LineCandidates::Ends ends = _candidates.FromMasks(masks, shown[0]->starts, shown[reelCount - 1]->starts);
    int scatters = 0;
    int bonusIcons = 0;
#pragma GCC unroll 6
    for (int reel = 0; reel < reelCount; ++reel) {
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
