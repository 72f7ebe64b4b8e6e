/*
 * Walks the levels just gained in rising order and returns the first listed machine that requires
 * one of them, or nothing.
 */
#include "game/ui/lobby/SlotUnlock.h"

std::optional<SlotsType> SlotUnlock::ToShow(const std::optional<SlotsData>& catalogue, int levelBefore,
                                            int levelsGained) {
    if (!catalogue || levelsGained < 1 || levelBefore + levelsGained < 2) return std::nullopt;
    // From level 4 with 2 gained this tries 5, then 6.
    for (int level = levelBefore + 1; level <= levelBefore + levelsGained; ++level) {
        for (const SlotBaseData& slot : catalogue->slotsArray) {
            if (slot.requiredLevel == level) return slot.type;
        }
    }
    return std::nullopt;
}
