#pragma once

#include <functional>
#include <memory>

#include "engine/time/Clock.h"

namespace engine {

// Another clock whose every frame is told to a sink: the frame's length and
// the time it started at. Now() answers the frame's start as the frame saw it,
// so what the engine reads can be played back exactly (ReplayClock).
class RecordingClock final : public Clock {
public:
    using Sink = std::function<void(double frameSeconds, double now)>;

    RecordingClock(std::unique_ptr<Clock> inner, Sink sink);

    double Now() const override { return _now; }
    double AdvanceFrame() override;
    bool IsVirtual() const override { return _inner->IsVirtual(); }

private:
    std::unique_ptr<Clock> _inner;
    Sink _sink;
    double _now = 0;
};

}  // namespace engine
