#pragma once

#include <cstdint>

#include "engine/time/Clock.h"

namespace engine {

// Exactly FRAME_SECONDS per frame, whatever the wall clock says: tests and
// --fast runs are exact, repeatable and as quick as the machine allows.
class VirtualClock final : public Clock {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60.0;

    double Now() const override { return static_cast<double>(_frames) * FRAME_SECONDS; }
    double AdvanceFrame() override {
        ++_frames;
        return FRAME_SECONDS;
    }
    bool IsVirtual() const override { return true; }

private:
    std::uint64_t _frames = 0;  // counted, not summed, so time never drifts
};

}  // namespace engine
