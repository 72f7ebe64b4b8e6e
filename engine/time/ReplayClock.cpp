/*
 * Hands out recorded frames, then fixed-length ones.
 */
#include "engine/time/ReplayClock.h"

namespace engine {

double ReplayClock::AdvanceFrame() {
    if (_next >= _frames.size()) {
        // Counts on from the last recorded start, or from 0.
        _now += FRAME_SECONDS;
        return FRAME_SECONDS;
    }
    const Frame& frame = _frames[_next++];
    _now = frame.now;
    return frame.seconds;
}

}  // namespace engine
