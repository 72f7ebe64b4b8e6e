/*
 * Keeps the offered bets sorted and unique beside an index into them, which Up, Down and Select
 * change only when the target exists.
 */
#include "game/slots/core/BetLadder.h"

#include <algorithm>

BetLadder::BetLadder(const std::vector<int>& recordBets) : _bets(recordBets) {
    std::sort(_bets.begin(), _bets.end());
    _bets.erase(std::unique(_bets.begin(), _bets.end()), _bets.end());
    if (recordBets.empty()) return;
    // A record of {50, 10, 20, 10} becomes {10, 20, 50} and starts at index 2, as its first bet is
    // 50.
    _index = static_cast<std::size_t>(std::find(_bets.begin(), _bets.end(), recordBets.front()) - _bets.begin());
}

bool BetLadder::Up() {
    if (_index + 1 >= _bets.size()) return false;
    ++_index;
    return true;
}

bool BetLadder::Select(int bet) {
    const auto at = std::find(_bets.begin(), _bets.end(), bet);
    if (at == _bets.end()) return false;
    _index = static_cast<std::size_t>(at - _bets.begin());
    return true;
}

bool BetLadder::Down() {
    if (_index == 0 || _bets.empty()) return false;
    --_index;
    return true;
}
