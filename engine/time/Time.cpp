#include "engine/time/Time.h"

namespace engine {

namespace {
// A long stall must not turn into hundreds of fixed steps in one frame.
constexpr int MAX_FIXED_STEPS_PER_FRAME = 8;
}  // namespace

void Time::BeginFrame(double frameSeconds, double realtime) {
    ++_state.frameCount;
    _state.unscaledDeltaTime = frameSeconds;
    _state.deltaTime = frameSeconds * _state.timeScale;
    _state.unscaledTime += frameSeconds;
    _state.time += _state.deltaTime;
    _state.realtime = realtime;
    _state.fixedAccumulator += _state.deltaTime;
}

int Time::TakeFixedSteps() {
    // A small tolerance so that 0.02 s frames made of float sums still step once.
    constexpr double EPSILON = 1e-9;
    int steps = 0;
    while (_state.fixedAccumulator + EPSILON >= FIXED_DELTA_TIME && steps < MAX_FIXED_STEPS_PER_FRAME) {
        _state.fixedAccumulator -= FIXED_DELTA_TIME;
        ++steps;
    }
    if (steps == MAX_FIXED_STEPS_PER_FRAME) _state.fixedAccumulator = 0;
    return steps;
}

}  // namespace engine
