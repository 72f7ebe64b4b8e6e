#pragma once

#include "game/foundation/IState.h"
#include "game/slots/core/ISpinHost.h"
#include "game/slots/core/ReelController.h"
#include "game/slots/core/SlotEnums.h"

// How a spin of one reel mode is played: which reels start, whether the bet
// is taken, which reels stop at the result.
class SpinState : public IState {
public:
    SpinState(ReelController& reelController, ISpinHost& host) : reelController(reelController), _host(host) {}

    SpinMode spinMode = SpinMode::Normal;
    ReelController& reelController;

    virtual void Spin(SpinMode mode) { spinMode = mode; }
    void Active() override {}
    void Deactive() override {}

protected:
    ISpinHost& Host() const { return _host; }
    // Starts the reels of `reels`, takes the bet when asked, asks for the
    // result, stops those reels at it with the `pool` strips, then finishes the spin.
    void SpinAndStop(SlotType reels, SlotType pool, bool takeBet);

private:
    ISpinHost& _host;
};
