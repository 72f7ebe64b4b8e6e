/*
 * Checks the board's settings once and then plays complete rounds from them. Play draws the rows
 * and the tap sequence, marks the tapped numbers in a bit mask, tests each row against it and
 * repeats the whole draw until a row pays. That loop ends only because the constructor refuses a
 * board on which no row can win, so the two must change together. The object holds just its
 * settings; a round lives in the caller's BoardRound.
 */
#include "server/math/vikings/VikingsBoardGame.h"

#include "server/math/ModelError.h"

#include <numeric>
#include <utility>

namespace slotserver::math {
namespace {

// Sizes the draw pool. Numbers up to 32 also fit as bit positions in the 64-bit mask that Play
// builds.
constexpr int MAX_NUMBERS = 32;

// The first `count` entries of `pool` become a uniform draw without repetition.
void DrawDistinct(std::array<uint8_t, MAX_NUMBERS>& pool, int size, int count, Random& random) {
    // Step i swaps in an entry from positions i to size - 1, so entries already drawn are not
    // picked again. With size 12 and i = 2, the offset 0 to 9 gives positions 2 to 11. count must
    // not exceed size.
    for (int i = 0; i < count; ++i) {
        const auto pick = static_cast<size_t>(i) + random.Below(static_cast<uint32_t>(size - i));
        std::swap(pool[static_cast<size_t>(i)], pool[pick]);
    }
}

}  // namespace

VikingsBoardGame::VikingsBoardGame(std::vector<int> rowCells, std::vector<int> coefficients, int numbers, int taps,
                                   const std::string& fileName)
    : _rowCells(std::move(rowCells)), _coefficients(std::move(coefficients)), _numbers(numbers), _taps(taps) {
    if (_rowCells.empty() || _rowCells.size() > MAX_BOARD_ROWS || _rowCells.size() != _coefficients.size()) {
        throw ModelError(fileName + ": pays.77: one coefficient per board row (features.boardRows), at most " +
                         std::to_string(MAX_BOARD_ROWS) + " rows");
    }
    if (_numbers < 1 || _numbers > MAX_NUMBERS || _taps < 1 || _taps > MAX_SHIELDS || _taps > _numbers) {
        throw ModelError(fileName + ": features.bonusTaps: 1 to " + std::to_string(MAX_SHIELDS) +
                         " taps of distinct numbers (features.boardNumbers up to " + std::to_string(MAX_NUMBERS) + ")");
    }
    // A row can win only if the taps can cover it and its coefficient is positive: with 6 taps, a
    // row of 7 numbers never completes. Without one such row, Play would loop forever.
    bool winnable = false;
    for (size_t row = 0; row < _rowCells.size(); ++row) {
        if (_rowCells[row] < 1 || _rowCells[row] > MAX_BOARD_CELLS || _rowCells[row] > _numbers) {
            throw ModelError(fileName + ": features.boardRows[" + std::to_string(row) + "]: 1 to " +
                             std::to_string(MAX_BOARD_CELLS) + " cells of distinct numbers");
        }
        winnable = winnable || (_rowCells[row] <= _taps && _coefficients[row] > 0);
    }
    if (!winnable) {
        throw ModelError(fileName + ": features.boardRows: no row can win with the taps");
    }
}

void VikingsBoardGame::Play(Random& random, int bet, BoardRound& round) const {
    // Only the first rows, cells and taps entries of the round's arrays are written, so readers
    // must stop at those counts.
    std::array<uint8_t, MAX_NUMBERS> pool{};
    round.rows = static_cast<int>(_rowCells.size());
    round.taps = _taps;
    do {
        for (int row = 0; row < round.rows; ++row) {
            std::iota(pool.begin(), pool.begin() + _numbers, static_cast<uint8_t>(1));
            const int cells = _rowCells[static_cast<size_t>(row)];
            DrawDistinct(pool, _numbers, cells, random);
            round.cells[static_cast<size_t>(row)] = cells;
            std::copy(pool.begin(), pool.begin() + cells, round.board[static_cast<size_t>(row)].begin());
        }
        std::iota(pool.begin(), pool.begin() + _numbers, static_cast<uint8_t>(1));
        DrawDistinct(pool, _numbers, _taps, random);
        std::copy(pool.begin(), pool.begin() + _taps, round.sequence.begin());
        uint64_t revealed = 0;
        for (int tap = 0; tap < _taps; ++tap) {
            // Bit n stands for number n: taps 1, 4 and 6 give 2 + 16 + 64 = 82. The 64-bit
            // constant is needed because number 32 would not fit a 32-bit shift.
            revealed |= 1ULL << round.sequence[static_cast<size_t>(tap)];
        }
        round.winningCount = 0;
        int64_t coefficient = 0;
        for (int row = 0; row < round.rows; ++row) {
            bool complete = true;
            for (int cell = 0; cell < round.cells[static_cast<size_t>(row)]; ++cell) {
                complete =
                    complete && (revealed >> round.board[static_cast<size_t>(row)][static_cast<size_t>(cell)] & 1) != 0;
            }
            // A completed row with coefficient 0 is not a winner and does not end the redraw.
            if (complete && _coefficients[static_cast<size_t>(row)] > 0) {
                round.winning[static_cast<size_t>(round.winningCount++)] = static_cast<uint8_t>(row);
                coefficient += _coefficients[static_cast<size_t>(row)];
            }
        }
        // Winning rows add up before the bet is applied: coefficients 2 and 5 at bet 100 pay 700.
        round.win = coefficient * bet;
    } while (round.winningCount == 0);
}

}  // namespace slotserver::math
