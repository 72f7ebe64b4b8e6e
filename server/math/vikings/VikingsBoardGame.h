#pragma once

#include "server/math/Random.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace slotserver::math {

inline constexpr int MAX_BOARD_ROWS = 8;
inline constexpr int MAX_BOARD_CELLS = 8;
inline constexpr int MAX_SHIELDS = 10;

// One shield-and-rune round: the board's rows of numbers, the numbers the
// taps reveal, the rows whose numbers were all revealed, and the win.
struct BoardRound {
    int rows = 0;
    std::array<int, MAX_BOARD_ROWS> cells{};  // numbers per row
    std::array<std::array<uint8_t, MAX_BOARD_CELLS>, MAX_BOARD_ROWS> board{};
    int taps = 0;
    std::array<uint8_t, MAX_SHIELDS> sequence{};
    std::array<uint8_t, MAX_BOARD_ROWS> winning{};
    int winningCount = 0;
    int64_t win = 0;
};

// The Vikings shield-and-rune game. Row i of the board holds rowCells[i]
// distinct numbers drawn from 1..numbers (rows drawn on their own, so a number
// can stand on several rows); the taps reveal distinct numbers drawn from the
// same range. A row wins when every number on it was revealed, and pays its
// coefficient (pays[77][i]) times the bet. A draw in which no row wins is
// drawn again, so every round pays.
class VikingsBoardGame {
public:
    // Throws ModelError naming the field when the board cannot be played.
    VikingsBoardGame(std::vector<int> rowCells, std::vector<int> coefficients, int numbers, int taps,
                     const std::string& fileName);

    void Play(Random& random, int bet, BoardRound& round) const;

private:
    std::vector<int> _rowCells;
    std::vector<int> _coefficients;
    int _numbers = 12;
    int _taps = 6;
};

}  // namespace slotserver::math
