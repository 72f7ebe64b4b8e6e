#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/net/records/WinningIconInfo.h"

// Where the icons of one winning combination stand on the reels.
class WinCells {
public:
    struct Cell {
        int reel = 0;
        int row = 0;
        bool operator==(const Cell&) const = default;
    };

    // The cells of `combo` along its line: from reel 0 rightwards when it
    // counts from the left, from the last reel leftwards otherwise. `rows`
    // holds each reel's rows in view, one entry a reel. None, with the
    // reason, when the combination names a line that does not exist, has more
    // icons than reels, or its line names a row outside its reel's view.
    static std::optional<std::vector<Cell>> Of(const WinningIconInfo& combo, const std::vector<std::vector<int>>& lines,
                                               const std::vector<int>& rows, std::string* reason);
};
