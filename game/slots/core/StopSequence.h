#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "game/slots/core/SlotEnums.h"

// When each reel of a set begins its stop. The reels stop in groups, in the
// machine's order (left to right: {0}, {1}, ...; outside-in: {0, 4}, {1, 3},
// {2}). A normal spin begins a group once every reel of the group before has
// come to rest; a fast spin begins every group at once, and a hard stop
// begins all remaining groups at once, still in their order.
class StopSequence {
public:
    using Groups = std::vector<std::vector<std::size_t>>;

    StopSequence(Groups groups, SpinMode mode) : _groups(std::move(groups)), _mode(mode) {}

    // One group a reel, left to right.
    static Groups LeftToRight(std::size_t reels);
    // Pairs from the outside in, the centre reel of an odd count alone:
    // {0, 4}, {1, 3}, {2} for five reels, {0, 3}, {1, 2} for four.
    static Groups OutsideIn(std::size_t reels);

    // The reels whose stop begins now, in order; `moving(i)` tells whether
    // reel i still moves. Call once a frame until Begun().
    std::vector<std::size_t> Next(const std::function<bool(std::size_t)>& moving, bool hardStop);
    bool Begun() const { return _next >= _groups.size(); }

private:
    bool Resting(const std::vector<std::size_t>& group, const std::function<bool(std::size_t)>& moving) const;

    Groups _groups;
    SpinMode _mode;
    std::size_t _next = 0;
};
