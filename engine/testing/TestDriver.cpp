#include "engine/testing/TestDriver.h"

#include <cmath>

#include "engine/time/VirtualClock.h"

namespace engine {

TestDriver::TestDriver() : _engine(std::make_unique<Engine>(std::make_unique<VirtualClock>())) {}

void TestDriver::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) _engine->Step();
}

void TestDriver::RunFor(double seconds) {
    // The small tolerance keeps 1.0 s at 60 frames despite rounding.
    RunFrames(static_cast<int>(std::ceil(seconds / VirtualClock::FRAME_SECONDS - 1e-6)));
}

bool TestDriver::RunUntil(const std::function<bool()>& condition, double timeoutSeconds) {
    const double deadline = _engine->GetClock().Now() + timeoutSeconds;
    while (!condition()) {
        if (_engine->GetClock().Now() >= deadline) return false;
        _engine->Step();
    }
    return true;
}

}  // namespace engine
