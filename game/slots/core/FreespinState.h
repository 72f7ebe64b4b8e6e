#pragma once

#include "game/slots/core/SpinState.h"

// A free spin: the free-spin reels, no bet.
class FreespinState : public SpinState {
public:
    using SpinState::SpinState;
    void Spin(SpinMode mode) override;
};
