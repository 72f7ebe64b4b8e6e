/*
 * Turns one winning combination into the reel and row of each of its icons, or into no value with
 * a reason. The checks run from the line's index to its length and then to each row, so every
 * index is tested before it is used. `reason` must point to a string, since each refusal writes to
 * it.
 */
#include "game/slots/core/WinCells.h"

std::optional<std::vector<WinCells::Cell>> WinCells::Of(const WinningIconInfo& combo,
                                                        const std::vector<std::vector<int>>& lines,
                                                        const std::vector<int>& rows, std::string* reason) {
    if (combo.line < 0 || static_cast<std::size_t>(combo.line) >= lines.size()) {
        *reason = "line " + std::to_string(combo.line) + " is not one of the machine's " +
            std::to_string(lines.size()) + " lines";
        return std::nullopt;
    }
    const std::vector<int>& line = lines[static_cast<std::size_t>(combo.line)];
    const int reels = static_cast<int>(rows.size());
    // The line must name one row for every reel, even when the combination covers fewer.
    if (combo.cnt < 0 || combo.cnt > reels || static_cast<int>(line.size()) != reels) {
        *reason = "a combination of " + std::to_string(combo.cnt) + " icons on line " + std::to_string(combo.line) +
            " does not fit " + std::to_string(reels) + " reels";
        return std::nullopt;
    }
    // A count of 0 gives an empty list, which is still a value and not a refusal.
    std::vector<Cell> cells;
    for (int k = 0; k < combo.cnt; ++k) {
        // On five reels, three icons from the left take reels 0, 1, 2, and from the right 4, 3, 2.
        const int reel = combo.left ? k : reels - 1 - k;
        const int row = line[static_cast<std::size_t>(reel)];
        const int inView = rows[static_cast<std::size_t>(reel)];
        if (row < 0 || row >= inView) {
            *reason = "line " + std::to_string(combo.line) + " names row " + std::to_string(row) + " of reel " +
                std::to_string(reel) + ", outside the " + std::to_string(inView) + " rows in view";
            return std::nullopt;
        }
        cells.push_back({reel, row});
    }
    return cells;
}
