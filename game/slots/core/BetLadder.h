#pragma once

#include <cstddef>
#include <vector>

// The bets a machine offers, without duplicates and ascending, and the one in
// use. It starts at the first bet of the record as the server sends it.
class BetLadder {
public:
    BetLadder() = default;
    explicit BetLadder(const std::vector<int>& recordBets);

    const std::vector<int>& Bets() const { return _bets; }
    bool Empty() const { return _bets.empty(); }
    std::size_t Index() const { return _index; }
    // 0 when the record offers no bet.
    int Current() const { return _bets.empty() ? 0 : _bets[_index]; }
    // One step up or down; false (and no change) at either end.
    bool Up();
    bool Down();
    // Moves to `bet`; false (and no change) when the ladder has no such bet.
    bool Select(int bet);

private:
    std::vector<int> _bets;
    std::size_t _index = 0;
};
