#pragma once

#include "game/slots/core/SpinState.h"

// A standard spin: the standard reels, the bet taken before the server answers.
class StandardState : public SpinState {
public:
    using SpinState::SpinState;
    void Spin(SpinMode mode) override;
};
