/*
 * Stores the mode first, because SpinAndStop reads it when stopping the reels.
 */
#include "game/slots/core/StandardState.h"

void StandardState::Spin(SpinMode mode) {
    SpinState::Spin(mode);
    SpinAndStop(SlotType::Standard, SlotType::Standard, true);
}
