#pragma once

#include <cstdint>
#include <string>

#include "game/slots/core/SlotFlow.h"

// What the core's components (the win presentation, the reel slide, the
// HUD) ask of the machine's controller, handed to them by the controller so
// that none of them reaches for it.
class IMachineHost {
public:
    virtual ~IMachineHost() = default;

    virtual SlotFlow& Flow() = 0;
    virtual bool NeedShowFreespin() const = 0;
    virtual bool SpinButtonClicked() const = 0;
    virtual void UpdateCurrentWin(std::int64_t win, bool isTotalWin) = 0;
    virtual void UpdateBalance(std::int64_t customValue) = 0;
    virtual void ShowBigWin() = 0;
    virtual void SetSpinButtonSkin(const std::string& mode) = 0;
};
