#pragma once

namespace engine {

// The source of frame time. The engine asks it once per frame how long the
// frame took; everything timed in the game derives from that answer.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the clock started.
    virtual double Now() const = 0;
    // Moves to the next frame; returns the frame's length in seconds.
    virtual double AdvanceFrame() = 0;
    // True for a clock that does not follow the wall clock.
    virtual bool IsVirtual() const = 0;
};

}  // namespace engine
