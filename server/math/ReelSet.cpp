/*
 * Works out, for each stop offset of a reel, the window that a spin later copies into a view. A
 * reel's windows are filled first, the candidate masks are then computed from their cells, and
 * last each window is pointed at its part of the finished mask tables. That order matters, since
 * each step reads what the one before it stored.
 */
#include "server/math/ReelSet.h"

namespace slotserver::math {

ReelSet::ReelSet(const MachineModel& model, std::string_view mode) : _reelCount(model.ReelCount()), _candidates(model) {
    const ReelStrips& strips = model.Strips(mode);
    for (int reel = 0; reel < _reelCount; ++reel) {
        const Strip& strip = strips[reel];
        _lengths[reel] = static_cast<uint32_t>(strip.size());
        for (size_t offset = 0; offset < strip.size(); ++offset) {
            Window window;
            for (int row = 0; row < model.rows[reel]; ++row) {
                // On a strip of 30 icons, offset 29 and row 2 give (29 + 2) % 30 = 1, the second
                // icon. The narrowing to a byte fits ids up to 99.
                const auto icon = static_cast<uint8_t>(strip[(offset + static_cast<size_t>(row)) % strip.size()]);
                window.cells[row] = icon;
                window.scatters += icon == SCATTER_ICON ? 1 : 0;
                window.bonusIcons += icon == BONUS_ICON ? 1 : 0;
                window.present |= View::PresenceBit(icon);
            }
            window.starts = _candidates.StartsOf(reel, window.cells.data());
            _windows[reel].push_back(window);
        }
        _leftMasks[reel] = EndMasksOf(reel, true);
        _rightMasks[reel] = EndMasksOf(reel, false);
        const auto masks = static_cast<size_t>(_candidates.MaskCount());
        for (size_t offset = 0; offset < strip.size(); ++offset) {
            Window& window = _windows[reel][offset];
            // Each offset owns a run of MaskCount() words: with 4 masks, offset 3 begins at word
            // 12. The tables must not grow after this, or these pointers would dangle.
            window.fromLeft = _leftMasks[reel].empty() ? nullptr : _leftMasks[reel].data() + offset * masks;
            window.fromRight = _rightMasks[reel].empty() ? nullptr : _rightMasks[reel].data() + offset * masks;
        }
    }
}

std::vector<uint64_t> ReelSet::EndMasksOf(int reel, bool fromLeft) const {
    std::vector<uint64_t> table;
    if (!_candidates.WithinDepth(reel, fromLeft)) {
        return table;
    }
    const auto masks = static_cast<size_t>(_candidates.MaskCount());
    const std::vector<Window>& windows = _windows[reel];
    table.resize(windows.size() * masks);
    for (size_t offset = 0; offset < windows.size(); ++offset) {
        _candidates.EndReelMasks(reel, fromLeft, windows[offset].cells.data(), table.data() + offset * masks);
    }
    return table;
}

}  // namespace slotserver::math
