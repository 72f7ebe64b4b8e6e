#include "server/math/LineEvaluator.h"

#include <algorithm>
#include <bit>

namespace slotserver::math {
namespace {

bool TakesWild(int icon) { return icon != SCATTER_ICON && icon != BONUS_ICON; }

// A run's length without a branch, from eight icons packed a byte each: which
// way a run ends cannot be predicted.
constexpr uint64_t LOW_SEVEN_BITS = 0x7f7f7f7f7f7f7f7fULL;

uint64_t EveryByte(int value) { return 0x0101010101010101ULL * static_cast<uint64_t>(value); }

// 0x80 in each byte of `bytes` that is 0, nothing elsewhere.
uint64_t ZeroBytes(uint64_t bytes) { return ~(((bytes & LOW_SEVEN_BITS) + LOW_SEVEN_BITS) | bytes | LOW_SEVEN_BITS); }

// How many bytes from the lowest on are marked in `marks` (as ZeroBytes marks
// them). The top byte stands for a reel no machine has, so it never counts:
// setting its bit spares the count a test for "all marked".
int LeadingBytes(uint64_t marks) { return std::countr_zero((~marks & ~LOW_SEVEN_BITS) | 1ULL << 63) / 8; }

}  // namespace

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
        for (size_t i = 0; i < row.size(); ++i) {
            _pays[icon][i + 1] = row[i];
        }
    }
}

LineEvaluator::Run LineEvaluator::BestRun(uint64_t icons) const {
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

void LineEvaluator::Evaluate(const View& view, LineWins& wins) const {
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
