#pragma once

#include <cstdint>

// A number counted from a start value to an end value over a duration with a
// smooth-step ease, one frame at a time. A rising count (or one that stands
// still) never passes the balance the player really has, which may fall
// while it runs (a bet): it stops there. Plain code: the UI root runs
// one per frame in a routine and writes Display() into a text.
class CountingAnimation {
public:
    CountingAnimation(std::int64_t startValue, std::int64_t endValue, float duration);

    // Advances by one frame of `deltaTime` seconds; `balance` is the player's
    // balance now. Returns the value to show. A count
    // that ends at 0 or below is shown as an empty text (a win counted away).
    std::int64_t Step(float deltaTime, std::int64_t balance);

    bool Finished() const { return _finished; }
    std::int64_t Shown() const { return _shown; }
    // Smooth step between two values: the fraction clamped to 0..1 and eased
    // as 3f² - 2f³; the result truncated toward zero.
    static std::int64_t SmoothStep(std::int64_t from, std::int64_t to, double fraction);

private:
    std::int64_t _start;
    std::int64_t _end;
    float _duration;
    bool _rising;
    double _elapsed = 0;
    std::int64_t _shown = 0;
    bool _finished = false;
};
