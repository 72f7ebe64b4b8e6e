/*
 * Plays a spin as a chain of callbacks: the reels start, the spin data's arrival stops them, and
 * their stop finishes the spin.
 */
#include "game/slots/core/SpinState.h"

void SpinState::SpinAndStop(SlotType reels, SlotType pool, bool takeBet) {
    reelController.SpinReel(reels);
    if (takeBet) Host().ReduceBalance(Host().Bet());
    Host().TakeSpinData([this, reels, pool] {
        ISpinHost& host = Host();
        reelController.StopReels(reelController.ReelsOf(reels), host.Offsets(), pool, spinMode,
                                 [&host] { host.FinishSpin(); });
    });
}
