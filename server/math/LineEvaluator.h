#pragma once

#include "server/math/LineCandidates.h"
#include "server/math/LineWins.h"
#include "server/math/MachineModel.h"
#include "server/math/View.h"

#include <algorithm>
#include <array>
#include <bit>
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
    inline void Evaluate(const View& view, LineWins& wins) const;

    int LineCount() const { return _lineCount; }

private:
    struct Run {
        int icon = 0;
        int count = 0;
        int coef = 0;
    };
    // A run's length without a branch, from eight icons packed a byte each:
    // which way a run ends cannot be predicted.
    static constexpr uint64_t LOW_SEVEN_BITS = 0x7f7f7f7f7f7f7f7fULL;
    static uint64_t EveryByte(int value) { return 0x0101010101010101ULL * static_cast<uint64_t>(value); }
    // 0x80 in each byte of `bytes` that is 0, nothing elsewhere.
    static uint64_t ZeroBytes(uint64_t bytes) {
        return ~(((bytes & LOW_SEVEN_BITS) + LOW_SEVEN_BITS) | bytes | LOW_SEVEN_BITS);
    }
    // How many bytes from the lowest on are marked in `marks` (as ZeroBytes
    // marks them). The top byte stands for a reel no machine has, so it never
    // counts: setting its bit spares the count a test for "all marked".
    static int LeadingBytes(uint64_t marks) { return std::countr_zero((~marks & ~LOW_SEVEN_BITS) | 1ULL << 63) / 8; }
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

// Inline: the simulator evaluates a view on every spin, and the call and
// its setup would cost as much as the work.
inline LineEvaluator::Run LineEvaluator::BestRun(uint64_t icons) const {
    // Without a branch: when the whole line is wilds, the "icon" is the wild
    // again and its run the wild run; a free-spin or bonus icon after the
    // wilds pays nothing along lines, so the wild run is the better one.
    const uint64_t wildBytes = ZeroBytes(icons ^ EveryByte(WILD_ICON));
    const int wilds = LeadingBytes(wildBytes);
    const Run wildRun{WILD_ICON, wilds, _pays[WILD_ICON][wilds]};
    const auto icon = static_cast<int>(icons >> (8 * std::min(wilds, _reelCount - 1)) & 0xff);
    const int count = LeadingBytes(wildBytes | ZeroBytes(icons ^ EveryByte(icon)));
    const int coef = _pays[icon][count];
    // Field by field, so that the choice compiles to conditional moves.
    const bool wildsBetter = wildRun.coef > coef;
    return Run{wildsBetter ? WILD_ICON : icon, wildsBetter ? wilds : count, wildsBetter ? wildRun.coef : coef};
}

inline void LineEvaluator::Evaluate(const View& view, LineWins& wins) const {
    wins.Clear();
    const LineCandidates::Ends ends = view.candidatesKnown
        ? LineCandidates::Ends{view.leftCandidates, view.rightCandidates}
        : _candidates.FromView(view);
    const uint64_t fromLeft = ends.left & _allLines;
    const uint64_t fromRight = ends.right & _allLines;
    for (uint64_t candidates = fromLeft | fromRight; candidates != 0; candidates &= candidates - 1) {
        const int line = std::countr_zero(candidates);
        const uint64_t bit = 1ULL << line;
        // The line's icons a byte each, from either end; bytes past the last
        // reel hold 0, which no run takes.
        // All MAX_REELS read, so that the loop has a fixed count; bytes of
        // reels the machine does not have are masked off.
        uint64_t leftToRight = 0;
#pragma GCC unroll 6
        for (int reel = 0; reel < MAX_REELS; ++reel) {
            leftToRight |= static_cast<uint64_t>(view.cells[_lineCells[line][reel]]) << (8 * reel);
        }
        leftToRight &= _reelBytes;
        const uint64_t rightToLeft = __builtin_bswap64(leftToRight) >> (8 * (8 - _reelCount));
        const Run left = (fromLeft & bit) != 0 ? BestRun(leftToRight) : Run{};
        const Run right = (fromRight & bit) != 0 ? BestRun(rightToLeft) : Run{};
        if ((left.coef | right.coef) == 0) {
            continue;
        }
        const auto lineIndex = static_cast<uint8_t>(line);
        const LineWin leftWin{lineIndex, static_cast<uint8_t>(left.icon), static_cast<uint8_t>(left.count), true,
                              left.coef};
        const LineWin rightWin{lineIndex, static_cast<uint8_t>(right.icon), static_cast<uint8_t>(right.count), false,
                               right.coef};
        if (left.coef > 0 && right.coef > 0 && left.count + right.count <= _reelCount) {
            wins.Add(leftWin);
            wins.Add(rightWin);
        } else if (left.coef >= right.coef) {
            wins.Add(leftWin);
        } else {
            wins.Add(rightWin);
        }
    }
}

}  // namespace slotserver::math
