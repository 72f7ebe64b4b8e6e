/*
 * Holds the state of the shield game apart from its display. FromResult unpacks the server's
 * answer, and the constructor repairs and logs what does not fit, so the later methods can index
 * without surprises. Each accepted Tap uses up one shield and one number of the sequence until
 * Over() is true. RowsToShake, Multiplier and Total then describe the outcome; none of them
 * depends on which shields were tapped.
 */
#include "game/slots/themes/vikings/RuneBoard.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "game/net/records/SpinResult.h"

namespace {

void Complain(const std::string& what) { engine::Log::Error("VikingsBonusGame: " + what); }

}  // namespace

RuneBoard::RuneBoard(std::vector<std::vector<int>> board, std::vector<int> sequence, std::vector<int> winningRows,
                     std::vector<int> coefficients, std::int64_t bonusWin, Limits limits)
    : _board(std::move(board)),
      _sequence(std::move(sequence)),
      _winningRows(std::move(winningRows)),
      _coefficients(std::move(coefficients)),
      _bonusWin(bonusWin) {
    CutToLimits(limits);
    if (_sequence.empty()) Complain("the answer has no bonusSequence; the game ends at once");
    // Each number needs an untapped shield. With 12 numbers and 10 shields, two would never be
    // revealed and Over() would stay false, so the surplus is cut.
    if (_sequence.size() > SHIELDS) {
        Complain("bonusSequence has " + std::to_string(_sequence.size()) + " numbers for " + std::to_string(SHIELDS) +
                 " shields; the rest are not played");
        _sequence.resize(SHIELDS);
    }
    // The row is only reported here and stays in the list; Multiplier and RowsToShake each skip
    // what they cannot use.
    for (const int row : _winningRows) {
        if (row < 0 || static_cast<std::size_t>(row) >= _coefficients.size()) {
            Complain("winning row " + std::to_string(row) + " has no coefficient; it adds nothing");
        }
    }
    if (_bonusWin < 0) {
        Complain("bonusWin " + std::to_string(_bonusWin) + " is negative; 0 is shown");
        _bonusWin = 0;
    }
}

// A null result gives an empty sequence, so Over() is true from the start and no tap is accepted.
// A missing bonusField only empties the board: the sequence can still be tapped through, marking
// nothing.
RuneBoard RuneBoard::FromResult(const SpinResult* result, std::vector<int> coefficients, Limits limits) {
    if (!result) {
        Complain("no bonus answer");
        return RuneBoard({}, {}, {}, std::move(coefficients), 0, limits);
    }
    std::vector<std::vector<int>> board;
    if (result->bonusField) {
        for (const IntArray& row : result->bonusField->list) board.push_back(row.array);
    } else {
        Complain("the answer has no bonusField; taps mark nothing");
    }
    return RuneBoard(std::move(board), result->bonusSequence, result->bonusResults, std::move(coefficients),
                     result->bonusWin, limits);
}

void RuneBoard::CutToLimits(Limits limits) {
    // A negative limit is raised to 0 before the cast, as it would otherwise become a huge
    // unsigned number and cut nothing.
    if (_board.size() > static_cast<std::size_t>(std::max(0, limits.rows))) {
        Complain("bonusField has " + std::to_string(_board.size()) + " rows, the board " + std::to_string(limits.rows) +
                 "; the rest are not shown");
        _board.resize(static_cast<std::size_t>(std::max(0, limits.rows)));
    }
    for (std::size_t row = 0; row < _board.size(); ++row) {
        if (_board[row].size() > static_cast<std::size_t>(std::max(0, limits.cells))) {
            Complain("bonusField row " + std::to_string(row) + " has " + std::to_string(_board[row].size()) +
                     " cells, the board " + std::to_string(limits.cells) + "; the rest are not shown");
            _board[row].resize(static_cast<std::size_t>(std::max(0, limits.cells)));
        }
    }
}

bool RuneBoard::CanTap(int shield) const {
    // Over() is part of the test, so a tap that passes has a number left to read. The range check
    // comes before _tapped is indexed.
    return !Over() && shield >= 0 && shield < SHIELDS && !_tapped[static_cast<std::size_t>(shield)];
}

std::optional<std::vector<RuneBoard::Cell>> RuneBoard::Tap(int shield) {
    if (!CanTap(shield)) return std::nullopt;
    _tapped[static_cast<std::size_t>(shield)] = true;
    // Numbers come in the order of the taps, not by shield: the first tap reveals the first number
    // whichever shield is chosen.
    const int number = _sequence[_taps++];
    std::vector<Cell> marked;
    for (std::size_t row = 0; row < _board.size(); ++row) {
        for (std::size_t cell = 0; cell < _board[row].size(); ++cell) {
            // On the board {1, 2}, {2, 3} the number 2 marks row 0 cell 1 and row 1 cell 0.
            if (_board[row][cell] == number) marked.push_back({static_cast<int>(row), static_cast<int>(cell)});
        }
    }
    return marked;
}

std::vector<int> RuneBoard::RowsToShake() const {
    std::vector<int> rows;
    for (const int row : _winningRows) {
        // Checked against the board, while Multiplier checks against the coefficients, so a row
        // cut from the screen can still pay.
        const bool onBoard = row >= 0 && static_cast<std::size_t>(row) < _board.size();
        if (onBoard && std::find(rows.begin(), rows.end(), row) == rows.end()) rows.push_back(row);
    }
    return rows;
}

// Winning rows 1 and 1 with coefficients 2 and 5 give 10, while RowsToShake lists row 1 once.
std::int64_t RuneBoard::Multiplier() const {
    std::int64_t sum = 0;
    for (const int row : _winningRows) {
        if (row >= 0 && static_cast<std::size_t>(row) < _coefficients.size()) {
            sum += _coefficients[static_cast<std::size_t>(row)];
        }
    }
    return sum;
}
