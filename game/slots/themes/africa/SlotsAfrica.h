#pragma once

#include "game/slots/core/IconIds.h"
#include "game/slots/core/Slots.h"

// The Africa machine: the lion respin, the fake wild on the centre position,
// free spins announced with their popup, and the card bonus game.
class SlotsAfrica : public Slots {
public:
    static constexpr int FAKE_WILD = IconIds::WILD;
    static constexpr int CENTRE_REEL = 2;
    static constexpr int CENTRE_ROW = 1;

    bool NeedShowFreespin() const override;

protected:
    std::vector<SlotType> DeclaredModes() const override {
        return {SlotType::Standard, SlotType::FreeSpin, SlotType::Respin};
    }
    void InitStateReels() override;
};
