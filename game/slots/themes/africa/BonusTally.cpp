/*
 * Replays the server's card sequence as a running count of taps, coins and multiplier. Reveal is
 * the one method that changes the counts after construction. CanReveal decides whether a step is
 * due, and NextValue, Reveal and Over all rest on it. Reveal moves the index on, so a caller that
 * wants to show the value must read NextValue first.
 */
#include "game/slots/themes/africa/BonusTally.h"

#include <algorithm>
#include <limits>

BonusTally::BonusTally(const std::vector<int>& cards, std::vector<int> sequence, int bet)
    : _cards(CARDS, 0), _sequence(std::move(sequence)), _bet(bet) {
    std::copy_n(cards.begin(), std::min<std::size_t>(cards.size(), CARDS), _cards.begin());
}

BonusTally::Kind BonusTally::KindOf(int value) {
    // Zero and negative values land here too, so a card the server left out counts as coins worth
    // nothing.
    if (value <= 10) return Kind::Coins;
    if (value >= 31 && value <= 39) return Kind::ExtraTaps;
    if (value >= 51 && value <= 59) return Kind::Multiplier;
    return Kind::None;
}

std::string BonusTally::CardText(int value) const {
    switch (KindOf(value)) {
        case Kind::Coins:
            return std::to_string(static_cast<std::int64_t>(value) * _bet);
        case Kind::ExtraTaps:
            return "+" + std::to_string(value - 30);
        case Kind::Multiplier:
            return "x" + std::to_string(value - 50);
        case Kind::None:
            break;
    }
    return {};
}

bool BonusTally::CanReveal() const {
    if (_taps <= 0 || _index >= static_cast<int>(_sequence.size())) return false;
    const int card = _sequence[static_cast<std::size_t>(_index)];
    // A sequence entry outside the twelve cards ends the game just as a spent sequence does, since
    // Over negates this.
    return card >= 0 && card < CARDS;
}

int BonusTally::NextValue() const {
    return CanReveal() ? _cards[static_cast<std::size_t>(_sequence[static_cast<std::size_t>(_index)])] : 0;
}

bool BonusTally::Reveal() {
    if (!CanReveal()) return false;
    const int value = NextValue();
    // The tap is paid before the card takes effect: with 1 tap left, a 32 gives 0 + 2 = 2 taps.
    --_taps;
    switch (KindOf(value)) {
        case Kind::Coins:
            _savedWin += static_cast<std::int64_t>(value) * _bet;
            break;
        case Kind::ExtraTaps:
            _taps += value - 30;
            break;
        case Kind::Multiplier:
            _multi = SaturatedProduct(_multi, value - 50);
            break;
        case Kind::None:
            break;
    }
    ++_index;
    return true;
}

std::int64_t BonusTally::SaturatedProduct(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) return std::numeric_limits<std::int64_t>::max();
    return product;
}

bool BonusTally::Over() const { return !CanReveal(); }
