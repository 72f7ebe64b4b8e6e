/*
 * Remembers the card laid last in each cell and turns a whole sticky view into the list of cells
 * that changed. Reset must give the grid its shape before Lay, since without it every card sent
 * counts as outside the reels.
 */
#include "game/slots/themes/vikings/StickyCards.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"

void StickyCards::Reset(const std::vector<int>& rowsPerReel) {
    _iconsView.assign(rowsPerReel.size(), {});
    for (std::size_t i = 0; i < rowsPerReel.size(); ++i) {
        // A negative count becomes an empty reel rather than a huge unsigned size.
        _iconsView[i].assign(static_cast<std::size_t>(std::max(0, rowsPerReel[i])), 0);
    }
}

std::vector<StickyCards::Laid> StickyCards::Lay(const std::vector<std::vector<int>>& stickyView) {
    std::vector<Laid> laid;
    bool outside = false;
    for (std::size_t i = 0; i < stickyView.size(); ++i) {
        for (std::size_t k = 0; k < stickyView[i].size(); ++k) {
            const int card = stickyView[i][k];
            // A 0 clears nothing: a card laid earlier stays until Reset.
            if (card == 0) continue;
            if (i >= _iconsView.size() || k >= _iconsView[i].size()) {
                outside = true;
                continue;
            }
            if (card == _iconsView[i][k]) continue;
            _iconsView[i][k] = card;
            laid.push_back({static_cast<int>(i), static_cast<int>(k), card});
        }
    }
    if (outside) {
        engine::Log::Error("VikingsRespin: the sticky view names cells outside the reels; those are not laid (" +
                           std::to_string(stickyView.size()) + " reels sent)");
    }
    return laid;
}
