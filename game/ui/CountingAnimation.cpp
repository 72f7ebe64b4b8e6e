/*
 * Computes the number to show for a balance that counts up or down over time. The caller passes
 * each frame's delta to Step, which eases between the two ends and repeats its last value once
 * finished.
 */
#include "game/ui/CountingAnimation.h"

#include <algorithm>
#include <cmath>

CountingAnimation::CountingAnimation(std::int64_t startValue, std::int64_t endValue, float duration)
    : _start(startValue), _end(endValue), _duration(duration), _rising(startValue <= endValue) {}

std::int64_t CountingAnimation::SmoothStep(std::int64_t from, std::int64_t to, double fraction) {
    const double f = std::clamp(fraction, 0.0, 1.0);
    // Slow at both ends: from 100 to 200 at fraction 0.25, eased is 0.15625 and the result
    // truncates to 115.
    const double eased = f * f * (3.0 - 2.0 * f);
    // Whole values at both ends, so large balances land exactly on their digits.
    if (eased >= 1.0) return to;
    const double start = static_cast<double>(from);
    return static_cast<std::int64_t>(std::trunc(start + (static_cast<double>(to) - start) * eased));
}

std::int64_t CountingAnimation::Step(float deltaTime, std::int64_t balance) {
    if (_finished) return _shown;
    _elapsed += deltaTime;
    // A duration of zero or less jumps to the end value on the first step.
    const double fraction = _duration > 0 ? _elapsed / _duration : 1.0;
    _shown = SmoothStep(_start, _end, fraction);
    // Only a rising count stops early at the balance; a falling one runs its full duration.
    if (_rising && _shown >= balance) {
        _shown = balance;
        _finished = true;
    } else if (_elapsed >= _duration) {
        _finished = true;
    }
    return _shown;
}
