#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// What a suspended routine waits for.
struct Wait {
    enum class Kind { NextFrame, ScaledSeconds, RealSeconds, Condition, EndOfFrame, FixedStep };

    Kind kind = Kind::NextFrame;
    double until = 0;  // scaled or real time, for the timed kinds
    std::function<bool()> condition;  // resume when it returns true
    std::uint64_t sinceFrame = 0;  // frame in which the wait began
};

}  // namespace engine
