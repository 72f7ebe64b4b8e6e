/*
 * Lays out a model's lines and pays as flat tables, so that evaluating a spin needs only lookups
 * and bit masks.
 */
#include "server/math/LineEvaluator.h"

namespace slotserver::math {
namespace {

bool TakesWild(int icon) { return icon != SCATTER_ICON && icon != BONUS_ICON; }

}  // namespace

// With 64 lines the mask is spelled out, since shifting a 64-bit value by 64 is undefined.
LineEvaluator::LineEvaluator(const MachineModel& model)
    : _reelCount(model.ReelCount()),
      _lineCount(static_cast<int>(model.lines.size())),
      _allLines(_lineCount == 64 ? ~0ULL : (1ULL << _lineCount) - 1),
      _reelBytes((1ULL << (8 * _reelCount)) - 1),
      _candidates(model) {
    for (int line = 0; line < _lineCount; ++line) {
        for (int reel = 0; reel < _reelCount; ++reel) {
            _lineCells[line][reel] = static_cast<uint8_t>(View::Cell(reel, model.lines[line][reel]));
        }
    }
    for (const auto& [icon, row] : model.pays) {
        if (!TakesWild(icon)) {
            continue;  // counted anywhere in view by the machine, never along a line
        }
        // Entry 0 pays a run of one, so it goes to index 1; lengths past the row stay 0.
        for (size_t i = 0; i < row.size(); ++i) {
            _pays[icon][i + 1] = row[i];
        }
    }
}

}  // namespace slotserver::math
