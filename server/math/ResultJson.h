#pragma once

#include "server/math/LineWins.h"
#include "server/math/SpinOutcome.h"
#include "server/math/View.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace slotserver::math {

// Pieces of the spin-result and feature-state records every machine writes.
class ResultJson {
public:
    // view[reel][row], `rows` rows per reel.
    static nlohmann::json ViewCells(const View& view, const std::vector<int>& rows);
    static nlohmann::json Offsets(const View& view, int reels);
    // The WinningIconList: {"list": [...], "totalCoef": n}.
    static nlohmann::json Icons(const LineWins& wins);
    // The members every machine's spin result carries: bet, appliedBet, win,
    // savedWin, view, offsets, currMode, type, icons, bonusWin (0).
    static nlohmann::json Common(const SpinOutcome& outcome, const std::vector<int>& rows, int requestedBet);
    // The common next-mode record: no respin markers, `fsCnt` free spins left.
    static nlohmann::json NextModes(bool bonus, int freeSpinsLeft);
    // A view as a feature state keeps it ({"view": cells, "offsets": ...} members of `root`).
    static void WriteView(nlohmann::json& root, const View& view, const std::vector<int>& rows);
    // Reads what WriteView wrote; false when it does not fit the rows or the icon range.
    static bool ReadView(const nlohmann::json& root, const std::vector<int>& rows, View& view);
};

}  // namespace slotserver::math
