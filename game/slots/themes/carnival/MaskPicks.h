#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/slots/themes/carnival/BottomPanel.h"

// The counters of the mask game. Three taps to start; the k-th tap reveals
// the button the server's sequence names at k, whichever button was tapped,
// worth bet x its cost. A moretta or bauta goes into the tray, and a tray
// pair wins one more tap. The amount credited is the server's, not this sum.
class MaskPicks {
public:
    static constexpr int START_TAPS = 3;

    struct Pick {
        int slot = 0;
        int mask = 0;  // the server's number: a TypeMask, or anything it sent
        std::int64_t points = 0;
    };

    MaskPicks(std::vector<int> cards, std::vector<int> costs, std::vector<int> sequence, int bet);

    // Takes one tap and reveals its button; none, with a log line, when no tap
    // is left or the answer has no reveal for it.
    std::optional<Pick> Tap();
    // A revealed mask reaches the tray; true when it completes a pair, which
    // has won one more tap.
    bool Land(TypeMask mask);
    void AddPoints(std::int64_t points) { _total += points; }

    // No tap left, or none the answer can reveal: the game ends.
    bool Over() const { return _taps <= 0 || !Damage().empty(); }
    // Why the answer cannot reveal the next tap; empty when it can.
    std::string Damage() const;

    int Taps() const { return _taps; }
    int CurrentTap() const { return _currentTap; }
    std::int64_t Total() const { return _total; }
    const BottomPanel& Tray() const { return _tray; }

private:
    std::vector<int> _cards;
    std::vector<int> _costs;
    std::vector<int> _sequence;
    std::int64_t _bet;
    int _taps = START_TAPS;
    int _currentTap = -1;
    std::int64_t _total = 0;
    BottomPanel _tray;
};
