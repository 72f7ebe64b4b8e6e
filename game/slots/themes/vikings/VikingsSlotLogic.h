#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/slots/core/SlotLogic.h"

// The ship over the reels: after every spin, and as the machine opens, it
// turns over 1 s to the place the server gives for the next spin (nine
// places, leaning left to right); the machine waits for the turn.
class VikingsSlotLogic : public SlotLogic {
public:
    static constexpr float TURN_SECONDS = 1;

    // The ship pictures over the standard and the free-spin reel set.
    engine::Ref<engine::GameObject> standardShip;
    engine::Ref<engine::GameObject> freespinShip;

    void StartLogic() override;
    void Hide() override {}
    void FastHide() override {}
    void SpecialLogic() override {}

private:
    void Turn(engine::GameObject& ship, float angle, bool last);
};
