#pragma once

#include <cstddef>
#include <optional>

// The order of a win presentation: each combination shown once, for
// SECONDS_PER_COMBO of game time, one after another; a spin press during a
// combination's time ends the presentation there (a break).
class ComboTimeline {
public:
    static constexpr float SECONDS_PER_COMBO = 2.0f;

    enum class State { Showing, Finished, Broken };

    explicit ComboTimeline(std::size_t combos) : _combos(combos) {}

    // The combination to show now, if one is due; call before Advance each frame.
    std::optional<std::size_t> Due();
    // One frame of `deltaTime` game seconds; `spinPressed` that frame.
    State Advance(float deltaTime, bool spinPressed);
    State Current() const { return _state; }

private:
    std::size_t _combos;
    std::size_t _shown = 0;
    float _elapsed = 0;
    bool _due = true;
    State _state = State::Showing;
};
