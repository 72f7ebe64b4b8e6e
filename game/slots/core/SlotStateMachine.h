#pragma once

#include "game/foundation/StateMachine.h"
#include "game/slots/core/SpinState.h"

// The spin state in force.
class SlotStateMachine : public StateMachine<SpinState> {};
