#pragma once

#include <cstdint>
#include <random>

// The pauses between attempts at something that keeps failing: the step
// doubles from FIRST_SECONDS up to LAST_SECONDS, and each pause is drawn
// between half the step and the whole of it, so that clients that failed
// together do not try again together.
class Backoff {
public:
    static constexpr double FIRST_SECONDS = 0.25;
    static constexpr double LAST_SECONDS = 10;

    explicit Backoff(std::uint64_t seed = std::random_device{}()) : _random(seed) {}

    // The pause before the next attempt, in seconds.
    double Next();
    // The next pause is the shortest again.
    void Reset() { _step = 2 * FIRST_SECONDS; }

private:
    double _step = 2 * FIRST_SECONDS;
    std::mt19937_64 _random;
};
