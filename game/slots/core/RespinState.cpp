/*
 * Runs the base spin first, then spins and stops as a respin.
 */
#include "game/slots/core/RespinState.h"

void RespinState::Spin(SpinMode mode) {
    SpinState::Spin(mode);
    SpinAndStop(SlotType::Respin, SlotType::Respin, false);
}
