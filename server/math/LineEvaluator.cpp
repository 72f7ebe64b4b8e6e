#include "server/math/LineEvaluator.h"

namespace slotserver::math {
namespace {

bool TakesWild(int icon)
{
    return icon != SCATTER_ICON && icon != BONUS_ICON;
}

} // namespace

LineEvaluator::LineEvaluator(const MachineModel& model)
    : _reelCount(model.ReelCount()), _lineCount(static_cast<int>(model.lines.size()))
{
    for (int reel = 0; reel < _reelCount; ++reel) {
        _rows[reel] = model.rows[reel];
    }
    for (int line = 0; line < _lineCount; ++line) {
        for (int reel = 0; reel < _reelCount; ++reel) {
            _lineCells[line][reel] = static_cast<uint8_t>(View::Cell(reel, model.lines[line][reel]));
        }
    }
    for (const auto& [icon, row] : model.pays) {
        for (size_t i = 0; i < row.size(); ++i) {
            _pays[icon][i + 1] = row[i];
        }
    }
}

LineEvaluator::Run LineEvaluator::BestRun(const std::array<uint8_t, MAX_REELS>& icons) const
{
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

void LineEvaluator::Evaluate(const View& view, LineWins& wins) const
{
    wins.Clear();
    for (int line = 0; line < _lineCount; ++line) {
        std::array<uint8_t, MAX_REELS> fromLeft{};
        std::array<uint8_t, MAX_REELS> fromRight{};
        for (int reel = 0; reel < _reelCount; ++reel) {
            const uint8_t icon = view.cells[_lineCells[line][reel]];
            fromLeft[reel] = icon;
            fromRight[_reelCount - 1 - reel] = icon;
        }
        const Run left = BestRun(fromLeft);
        const Run right = BestRun(fromRight);
        const auto lineIndex = static_cast<uint8_t>(line);
        const LineWin leftWin{lineIndex, static_cast<uint8_t>(left.icon), static_cast<uint8_t>(left.count), true,
                              left.coef};
        const LineWin rightWin{lineIndex, static_cast<uint8_t>(right.icon), static_cast<uint8_t>(right.count),
                               false, right.coef};
        if (left.coef > 0 && right.coef > 0 && left.count + right.count <= _reelCount) {
            wins.Add(leftWin);
            wins.Add(rightWin);
        } else if (left.coef > 0 && left.coef >= right.coef) {
            wins.Add(leftWin);
        } else if (right.coef > 0) {
            wins.Add(rightWin);
        }
    }
}

int LineEvaluator::Count(const View& view, int icon) const
{
    int count = 0;
    for (int reel = 0; reel < _reelCount; ++reel) {
        for (int row = 0; row < _rows[reel]; ++row) {
            count += view.At(reel, row) == icon ? 1 : 0;
        }
    }
    return count;
}

} // namespace slotserver::math
