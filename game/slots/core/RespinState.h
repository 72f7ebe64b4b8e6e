#pragma once

#include "game/slots/core/SpinState.h"

// A respin: the reel set on screen with the respin strips, no bet.
class RespinState : public SpinState {
public:
    using SpinState::SpinState;
    void Spin(SpinMode mode) override;
};
