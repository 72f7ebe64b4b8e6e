#pragma once

#include <cstdint>
#include <optional>
#include <vector>

struct SpinResult;

// The decisions of the shield-and-rune game. The board's rows hold numbers;
// each tap of a not yet tapped shield reveals the next number of the server's
// sequence and marks every cell holding it. When the sequence is used up the
// server's winning rows pay the sum of their coefficients and the total shown
// is the server's bonusWin. Damaged answers are cut to what the screen holds,
// logged once, and never keep the game from ending.
class RuneBoard {
public:
    static constexpr int SHIELDS = 10;

    struct Cell {
        int row = 0;
        int cell = 0;
        bool operator==(const Cell&) const = default;
    };
    // What the screen has room for.
    struct Limits {
        int rows = 0;
        int cells = 0;
    };

    RuneBoard(std::vector<std::vector<int>> board, std::vector<int> sequence, std::vector<int> winningRows,
              std::vector<int> coefficients, std::int64_t bonusWin, Limits limits);
    // The game of a bonus spin's answer; an absent answer is a game of no taps.
    static RuneBoard FromResult(const SpinResult* result, std::vector<int> coefficients, Limits limits);

    bool CanTap(int shield) const;
    // The cells the tap marks (possibly none); nothing when the tap is refused.
    std::optional<std::vector<Cell>> Tap(int shield);
    bool Over() const { return _taps >= _sequence.size(); }
    int Taps() const { return static_cast<int>(_taps); }
    // The number the last tap revealed.
    int LastNumber() const { return _taps == 0 ? 0 : _sequence[_taps - 1]; }

    const std::vector<std::vector<int>>& Rows() const { return _board; }
    const std::vector<int>& Coefficients() const { return _coefficients; }
    // The winning rows standing on the board, a row listed twice shaken once.
    std::vector<int> RowsToShake() const;
    // The sum of the winning rows' coefficients, a row listed twice counted twice.
    std::int64_t Multiplier() const;
    std::int64_t Total() const { return _bonusWin; }

private:
    void CutToLimits(Limits limits);

    std::vector<std::vector<int>> _board;
    std::vector<int> _sequence;
    std::vector<int> _winningRows;
    std::vector<int> _coefficients;
    std::int64_t _bonusWin = 0;
    std::vector<bool> _tapped = std::vector<bool>(SHIELDS, false);
    std::size_t _taps = 0;
};
