/*
 * Moves a cursor over the reels; a normal call yields one reel at most, and none while the
 * previous one moves.
 */
#include "game/slots/core/StopSequence.h"

std::vector<std::size_t> StopSequence::Next(const std::function<bool(std::size_t)>& moving, bool hardStop) {
    std::vector<std::size_t> begin;
    const bool all = _mode == SpinMode::Fast || hardStop;
    while (_next < _reels) {
        if (_next > 0 && !all && moving(_next - 1)) break;
        begin.push_back(_next++);
        if (!all) break;
    }
    return begin;
}
