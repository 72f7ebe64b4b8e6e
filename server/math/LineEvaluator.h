#pragma once

#include "server/math/LineCandidates.h"
#include "server/math/LineWins.h"
#include "server/math/MachineModel.h"
#include "server/math/View.h"

#include <array>
#include <cstdint>

namespace slotserver::math {

// Pays a view by the model's lines and pay table.
//
// A run is the longest stretch of one icon from one end of a line, the wild
// (99) standing in for any icon but the scatter (55) and the bonus icon (77).
// A run that starts with wilds pays the better of the wilds alone and the wilds
// taken as the icon that follows them (the icon on a tie). Every line is read
// from the left and from the right: when both runs pay and share no reel, the
// line pays both; otherwise it pays the better one (the left one on a tie), so
// five of a kind pays once.
class LineEvaluator {
public:
    explicit LineEvaluator(const MachineModel& model);

    // Fills `wins` with the paying runs, in line order, left before right;
    // lines outside the view's candidates (worked out from its cells when the
    // view does not know them) are not read.
    void Evaluate(const View& view, LineWins& wins) const;

    int LineCount() const { return _lineCount; }

private:
    struct Run {
        int icon = 0;
        int count = 0;
        int coef = 0;
    };
    // The run at the start of `icons`, a line's icons read from one end, the
    // first in the lowest byte.
    [[gnu::always_inline]] inline Run BestRun(uint64_t icons) const;

    int _reelCount = 0;
    int _lineCount = 0;
    uint64_t _allLines = 0;
    uint64_t _reelBytes = 0;  // a byte per reel of the machine
    std::array<std::array<uint8_t, MAX_REELS>, MAX_LINES> _lineCells{};
    std::array<std::array<int32_t, MAX_REELS + 1>, MAX_ICON_ID + 1> _pays{};  // line pays only
    LineCandidates _candidates;
};

}  // namespace slotserver::math
