/*
 * Hands out groups of reels frame by frame as their stop becomes due. The static builders make the
 * groups, and Next walks them with `_next`, which only moves forward, so no group is handed out
 * twice.
 */
#include "game/slots/core/StopSequence.h"

#include <algorithm>

StopSequence::Groups StopSequence::LeftToRight(std::size_t reels) {
    Groups groups;
    for (std::size_t i = 0; i < reels; ++i) groups.push_back({i});
    return groups;
}

StopSequence::Groups StopSequence::OutsideIn(std::size_t reels) {
    Groups groups;
    // The half is rounded up: five reels give i = 0, 1, 2 against e = 4, 3, 2, and the last meets
    // itself as {2}. With no reels the loop never runs, so `reels - 1` cannot wrap.
    for (std::size_t i = 0; i < (reels + 1) / 2; ++i) {
        const std::size_t e = reels - 1 - i;
        groups.push_back(e == i ? std::vector<std::size_t>{i} : std::vector<std::size_t>{i, e});
    }
    return groups;
}

bool StopSequence::Resting(const std::vector<std::size_t>& group,
                           const std::function<bool(std::size_t)>& moving) const {
    return std::none_of(group.begin(), group.end(), moving);
}

std::vector<std::size_t> StopSequence::Next(const std::function<bool(std::size_t)>& moving, bool hardStop) {
    std::vector<std::size_t> begin;
    const bool all = _mode == SpinMode::Fast || hardStop;
    while (_next < _groups.size()) {
        // The first group has none before it to wait for. A break here returns an empty list,
        // meaning nothing new begins this frame.
        if (_next > 0 && !all && !Resting(_groups[_next - 1], moving)) break;
        const std::vector<std::size_t>& group = _groups[_next++];
        begin.insert(begin.end(), group.begin(), group.end());
        if (!all) break;
    }
    return begin;
}
