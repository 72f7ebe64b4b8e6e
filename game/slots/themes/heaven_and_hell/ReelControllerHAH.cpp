/*
 * Works out the outside-in stop order afresh from the reels of each stop, then leaves the stopping
 * to the base controller.
 */
#include "game/slots/themes/heaven_and_hell/ReelControllerHAH.h"

engine::Routine ReelControllerHAH::StopReelsCoroutine(std::vector<engine::Ref<Reel>> listOfReels,
                                                      std::vector<int> offsets, SlotType slotType, SpinMode spinMode,
                                                      std::function<void()> onStopReels) {
    // Must come before the return, which moves listOfReels away.
    stopOrder = StopSequence::OutsideIn(listOfReels.size());
    return ReelController::StopReelsCoroutine(std::move(listOfReels), std::move(offsets), slotType, spinMode,
                                              std::move(onStopReels));
}
