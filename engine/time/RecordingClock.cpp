/*
 * Advances the wrapped clock and reports each frame to the sink.
 */
#include "engine/time/RecordingClock.h"

namespace engine {

// Declaration order matters: _now reads the member _inner, already set.
RecordingClock::RecordingClock(std::unique_ptr<Clock> inner, Sink sink)
    : _inner(std::move(inner)), _sink(std::move(sink)), _now(_inner->Now()) {}

double RecordingClock::AdvanceFrame() {
    const double frameSeconds = _inner->AdvanceFrame();
    _now = _inner->Now();
    _sink(frameSeconds, _now);
    return frameSeconds;
}

}  // namespace engine
