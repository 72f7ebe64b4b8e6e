/*
 * Refreshes the free-spin count before the free-spin reels start.
 */
#include "game/slots/core/FreespinState.h"

void FreespinState::Spin(SpinMode mode) {
    SpinState::Spin(mode);
    Host().ShowFreespinCount();
    SpinAndStop(SlotType::FreeSpin, SlotType::FreeSpin, false);
}
