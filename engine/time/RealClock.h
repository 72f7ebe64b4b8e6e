#pragma once

#include <chrono>

#include "engine/time/Clock.h"

namespace engine {

// Wall-clock time for play. A frame longer than MAX_FRAME_SECONDS (a stall, a
// debugger break) counts as that long so that game time never jumps.
class RealClock final : public Clock {
public:
    static constexpr double MAX_FRAME_SECONDS = 0.25;

    RealClock();
    double Now() const override;
    double AdvanceFrame() override;
    bool IsVirtual() const override { return false; }

private:
    std::chrono::steady_clock::time_point _start;
    double _lastFrame = 0;
};

}  // namespace engine
