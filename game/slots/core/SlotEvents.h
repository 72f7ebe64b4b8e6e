#pragma once

#include "engine/events/Event.h"
#include "game/foundation/Singleton.h"

// The machine scene's event hub.
class SlotEvents : public Singleton<SlotEvents> {
public:
    // The free-spin popup ended: the controller slides to the free-spin reels.
    engine::Event<> OnFreespinShow;
    // The bonus-game popup ended.
    engine::Event<> BonusGameEvent;
    // A reel-set slide ended.
    engine::Event<> ReelsChangedEvent;
    // Handed by the respin feature to its last card move.
    engine::Event<> StartBonusGameEvent;
};
