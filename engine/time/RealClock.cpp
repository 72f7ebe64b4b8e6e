/*
 * Measures frame lengths on the steady clock, which changes to the system time do not move.
 */
#include "engine/time/RealClock.h"

#include <algorithm>

namespace engine {

RealClock::RealClock() : _start(std::chrono::steady_clock::now()) {}

double RealClock::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
}

double RealClock::AdvanceFrame() {
    const double now = Now();
    const double delta = std::min(now - _lastFrame, MAX_FRAME_SECONDS);
    // Stores the uncapped time, so the excess is dropped, not carried over: after a 2 s stall this
    // frame reports 0.25 and the next starts afresh.
    _lastFrame = now;
    return delta;
}

}  // namespace engine
