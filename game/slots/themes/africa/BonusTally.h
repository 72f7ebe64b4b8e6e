#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The counters of the card game: three taps to start, each reveal shows the
// next value of the server's sequence, whichever card was tapped. Coins are
// multiples of the bet, extra taps prolong the game, multipliers multiply the
// collected coins. The amount credited is the server's, not this tally.
class BonusTally {
public:
    static constexpr int START_TAPS = 3;
    static constexpr int CARDS = 12;

    enum class Kind { Coins, ExtraTaps, Multiplier, None };

    // Card values beyond the twelfth are dropped; missing ones are 0.
    BonusTally(const std::vector<int>& cards, std::vector<int> sequence, int bet);

    static Kind KindOf(int value);
    // The card's face text for a value: the coins, "+N" or "xN", or empty.
    std::string CardText(int value) const;

    // The value the next reveal shows, when one is due.
    bool CanReveal() const;
    int NextValue() const;
    // Counts one reveal; false when none was due.
    bool Reveal();
    // No taps left, or the sequence ran out (a short sequence ends the game).
    bool Over() const;

    int Taps() const { return _taps; }
    // The product of the multipliers turned, held at the largest 64-bit count
    // rather than wrapping; the total likewise.
    std::int64_t Multi() const { return _multi; }
    std::int64_t SavedWin() const { return _savedWin; }
    std::int64_t TotalWin() const { return SaturatedProduct(_savedWin, _multi); }
    int Revealed() const { return _index; }

private:
    static std::int64_t SaturatedProduct(std::int64_t a, std::int64_t b);

    std::vector<int> _cards;
    std::vector<int> _sequence;
    int _bet;
    int _taps = START_TAPS;
    std::int64_t _multi = 1;
    std::int64_t _savedWin = 0;
    int _index = 0;
};
