#include "server/math/LineEvaluator.h"

#include <bit>

namespace slotserver::math {
namespace {

bool TakesWild(int icon) { return icon != SCATTER_ICON && icon != BONUS_ICON; }

}  // namespace

LineEvaluator::LineEvaluator(const MachineModel& model)
    : _reelCount(model.ReelCount()),
      _lineCount(static_cast<int>(model.lines.size())),
      _allLines(_lineCount == 64 ? ~0ULL : (1ULL << _lineCount) - 1) {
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

LineEvaluator::Run LineEvaluator::BestRun(const std::array<uint8_t, MAX_REELS>& icons) const {
    int wilds = 0;
    while (wilds < _reelCount && icons[wilds] == WILD_ICON) {
        ++wilds;
    }
    const Run wildRun{WILD_ICON, wilds, _pays[WILD_ICON][wilds]};
    if (wilds == _reelCount || !TakesWild(icons[wilds])) {
        return wildRun;
    }
    const int icon = icons[wilds];
    int count = wilds + 1;
    while (count < _reelCount && (icons[count] == icon || icons[count] == WILD_ICON)) {
        ++count;
    }
    const Run iconRun{icon, count, _pays[icon][count]};
    return wildRun.coef > iconRun.coef ? wildRun : iconRun;
}

bool LineEvaluator::PrefixMayPay(const std::array<uint8_t, MAX_REELS>& prefix, int depth) const {
    int wilds = 0;
    while (wilds < depth && prefix[wilds] == WILD_ICON) {
        ++wilds;
    }
    if (wilds == depth || _pays[WILD_ICON][wilds] > 0) {
        return true;
    }
    const int icon = prefix[wilds];
    if (!TakesWild(icon)) {
        return false;
    }
    int count = wilds + 1;
    while (count < depth && (prefix[count] == icon || prefix[count] == WILD_ICON)) {
        ++count;
    }
    return count == depth || _pays[icon][count] > 0;
}

void LineEvaluator::Evaluate(const View& view, LineWins& wins) const {
    wins.Clear();
    const uint64_t fromLeft = view.leftCandidates & _allLines;
    const uint64_t fromRight = view.rightCandidates & _allLines;
    for (uint64_t candidates = fromLeft | fromRight; candidates != 0; candidates &= candidates - 1) {
        const int line = std::countr_zero(candidates);
        const uint64_t bit = 1ULL << line;
        std::array<uint8_t, MAX_REELS> leftToRight{};
        std::array<uint8_t, MAX_REELS> rightToLeft{};
        for (int reel = 0; reel < _reelCount; ++reel) {
            const uint8_t icon = view.cells[_lineCells[line][reel]];
            leftToRight[reel] = icon;
            rightToLeft[_reelCount - 1 - reel] = icon;
        }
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
