/*
 * Due hands out each index once and restarts the clock; Advance adds time until the next is due or
 * the show ends.
 */
#include "game/slots/core/ComboTimeline.h"

std::optional<std::size_t> ComboTimeline::Due() {
    if (_state != State::Showing || !_due || _shown >= _combos) return std::nullopt;
    _due = false;
    _elapsed = 0;
    return _shown++;
}

ComboTimeline::State ComboTimeline::Advance(float deltaTime, bool spinPressed) {
    if (_state != State::Showing) return _state;
    if (_combos == 0) return _state = State::Finished;
    if (spinPressed) return _state = State::Broken;
    _elapsed += deltaTime;
    // The small tolerance absorbs float rounding: 1.99995 seconds already counts as 2.
    if (_elapsed + 1e-4f < SECONDS_PER_COMBO) return _state;
    if (_shown >= _combos) return _state = State::Finished;
    _due = true;
    return _state;
}
