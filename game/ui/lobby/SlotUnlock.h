#pragma once

#include <optional>

#include "game/net/records/SlotsData.h"
#include "game/net/records/SlotsType.h"

// Which machine a level-up unlocks: for each level gained, lowest first, the
// first machine of the slot list whose required level is that level; one
// machine a level-up at most.
class SlotUnlock {
public:
    // The machine the unlock popup announces; set by whoever saw the level-up.
    static inline SlotsType slotTypeToShow = SlotsType::AFRICA;

    // levelBefore + 1 .. levelBefore + levelsGained were reached; nothing below level 2.
    static std::optional<SlotsType> ToShow(const std::optional<SlotsData>& catalogue, int levelBefore,
                                           int levelsGained);
};
