#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "game/slots/core/SlotEnums.h"

// When each reel of a set begins its stop. A fast spin begins every reel at
// once; a normal spin begins reel i + 1 once reel i has come to rest, and a
// hard stop begins all remaining reels together.
class StopSequence {
public:
    StopSequence(std::size_t reels, SpinMode mode) : _reels(reels), _mode(mode) {}

    // The reels whose stop begins now, in order; `moving(i)` tells whether
    // reel i still moves. Call once a frame until Begun().
    std::vector<std::size_t> Next(const std::function<bool(std::size_t)>& moving, bool hardStop);
    bool Begun() const { return _next >= _reels; }

private:
    std::size_t _reels;
    SpinMode _mode;
    std::size_t _next = 0;
};
