#pragma once

#include "game/slots/core/Slots.h"

// The Africa machine: the lion respin, the fake wild on the centre position,
// free spins announced with their popup, and the card bonus game.
class SlotsAfrica : public Slots {
public:
    static constexpr int FAKE_WILD = 99;
    static constexpr int CENTRE_REEL = 2;
    static constexpr int CENTRE_ROW = 1;

    bool NeedShowFreespin() const override;

protected:
    void InitStateReels() override;
    engine::Routine InitSpin() override;
    void OnOpenBonusGame() override;
    engine::Routine SpinReels(SpinMode spinMode) override;
    engine::Routine FinishSpinCoroutine() override;
    bool FeaturesAtRest() const override;

private:
    void InstaHideRespins();
};
