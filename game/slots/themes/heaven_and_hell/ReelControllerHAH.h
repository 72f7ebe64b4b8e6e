#pragma once

#include "game/slots/core/ReelController.h"

// Heaven and Hell's reels stop in pairs from the outside in (0 and 4, then
// 1 and 3, then 2), whatever the number of reels a set has.
class ReelControllerHAH : public ReelController {
protected:
    engine::Routine StopReelsCoroutine(std::vector<engine::Ref<Reel>> listOfReels, std::vector<int> offsets,
                                       SlotType slotType, SpinMode spinMode,
                                       std::function<void()> onStopReels) override;
};
