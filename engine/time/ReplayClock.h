#pragma once

#include <cstddef>
#include <vector>

#include "engine/time/Clock.h"

namespace engine {

// The frames of a recorded run, one after the other: each frame's length and
// start as RecordingClock told them. It does not follow the wall clock, so a
// replay runs as fast as the machine allows; past the last recorded frame it
// goes on at FRAME_SECONDS a frame.
class ReplayClock final : public Clock {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60.0;

    struct Frame {
        double seconds = 0;
        double now = 0;
    };

    explicit ReplayClock(std::vector<Frame> frames) : _frames(std::move(frames)) {}

    double Now() const override { return _now; }
    double AdvanceFrame() override;
    bool IsVirtual() const override { return true; }

private:
    std::vector<Frame> _frames;
    std::size_t _next = 0;
    double _now = 0;
};

}  // namespace engine
