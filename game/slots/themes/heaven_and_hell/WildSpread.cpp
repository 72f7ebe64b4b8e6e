/*
 * Compares the grid on the reels with the server's, both indexed by reel and then row, to find
 * where wild trails start and land.
 */
#include "game/slots/themes/heaven_and_hell/WildSpread.h"

#include "game/slots/core/IconIds.h"

std::vector<int> WildSpread::CentreWilds(const Grid& shown) {
    std::vector<int> rows;
    // Fewer than three reels means no centre reel, so no passes.
    if (shown.size() <= CENTRE_REEL) return rows;
    const std::vector<int>& centre = shown[CENTRE_REEL];
    for (std::size_t row = 0; row < centre.size(); ++row) {
        if (centre[row] == IconIds::WILD) rows.push_back(static_cast<int>(row));
    }
    return rows;
}

std::vector<WildSpread::Cell> WildSpread::NewWilds(const Grid& view, const Grid& shown) {
    std::vector<Cell> cells;
    for (std::size_t reel = 0; reel < view.size() && reel < shown.size(); ++reel) {
        // Row counts are compared reel by reel: four rows against three shown checks rows 0 to 2.
        for (std::size_t row = 0; row < view[reel].size() && row < shown[reel].size(); ++row) {
            if (view[reel][row] == IconIds::WILD && shown[reel][row] != IconIds::WILD)
                cells.push_back({static_cast<int>(reel), static_cast<int>(row)});
        }
    }
    return cells;
}
