/*
 * Checks a card deck once, at construction, so that rounds can be played from it without further
 * checks. The check tries every starting offset, because a round may deal from any of them. A
 * round deals its cards, shuffles the order of reveal, and turns cards until the taps run out.
 */
#include "server/math/africa/AfricaBonusGame.h"

#include "server/math/ModelError.h"

#include <limits>
#include <string>

namespace slotserver::math {
namespace {

constexpr int MAX_COIN_CARD = 10;
// The bases themselves are not card values: 30 would add no tap, and 50 would multiply the coins
// by zero.
constexpr int TAPS_BASE = 30;
constexpr int MULTIPLIER_BASE = 50;

bool IsCoins(int value) { return value >= 1 && value <= MAX_COIN_CARD; }

bool IsTaps(int value) { return value > TAPS_BASE && value < TAPS_BASE + 10; }

bool IsMultiplier(int value) { return value > MULTIPLIER_BASE && value < MULTIPLIER_BASE + 10; }

}  // namespace

AfricaBonusGame::AfricaBonusGame(const Strip& deck, int startTaps, int maxBet, const std::string& fileName,
                                 const std::string& field)
    : _deck(deck), _startTaps(startTaps) {
    const auto fail = [&](const std::string& where, const std::string& problem) {
        throw ModelError(fileName + ": " + where + ": " + problem);
    };
    if (startTaps < 1 || startTaps > BONUS_CARDS) {
        fail(field, "start taps outside 1.." + std::to_string(BONUS_CARDS));
    }
    if (deck.size() < BONUS_CARDS) {
        fail(field, "fewer than " + std::to_string(BONUS_CARDS) + " cards");
    }
    for (size_t i = 0; i < deck.size(); ++i) {
        if (!IsCoins(deck[i]) && !IsTaps(deck[i]) && !IsMultiplier(deck[i])) {
            fail(field + "[" + std::to_string(i) + "]", std::to_string(deck[i]) + " is not a card value");
        }
    }
    // All twelve cards are counted here, though a round may stop earlier. Taps and coins only add
    // and multipliers are at least 1, so these totals bound every reveal order.
    for (size_t start = 0; start < deck.size(); ++start) {
        int taps = startTaps;
        int64_t coins = 0;
        int64_t multiplier = 1;
        for (size_t k = 0; k < BONUS_CARDS; ++k) {
            const int value = deck[(start + k) % deck.size()];
            taps += IsTaps(value) ? value - TAPS_BASE : 0;
            coins += IsCoins(value) ? value : 0;
            multiplier *= IsMultiplier(value) ? value - MULTIPLIER_BASE : 1;
        }
        const std::string where = field + "[" + std::to_string(start) + "]";
        // Each card costs a tap, so a total of 12 is used up by the last card at the latest, while
        // 13 would leave one over.
        if (taps > BONUS_CARDS) {
            fail(where, "the twelve cards from here give " + std::to_string(taps) + " taps");
        }
        if (coins * multiplier * maxBet > std::numeric_limits<int32_t>::max()) {
            fail(where, "the twelve cards from here can pay beyond the client's counters");
        }
    }
}

void AfricaBonusGame::Play(Random& random, int bet, BonusRound& round) const {
    const uint32_t offset = random.Below(static_cast<uint32_t>(_deck.size()));
    for (int i = 0; i < BONUS_CARDS; ++i) {
        // The deal wraps round: from offset 15 of a 20-card deck come cards 15 to 19, then 0 to 6.
        round.cards[i] = static_cast<uint8_t>(_deck[(offset + i) % _deck.size()]);
        round.sequence[i] = static_cast<uint8_t>(i);
    }
    for (int i = BONUS_CARDS - 1; i > 0; --i) {
        // The range includes i itself; without it no card could keep its place and some orders
        // would never come up.
        const uint32_t j = random.Below(static_cast<uint32_t>(i + 1));
        std::swap(round.sequence[i], round.sequence[j]);
    }
    int taps = _startTaps;
    int64_t coins = 0;
    int64_t multiplier = 1;
    round.length = 0;
    while (taps > 0 && round.length < BONUS_CARDS) {
        const int value = round.cards[round.sequence[round.length++]];
        // A taps card costs a tap too, so a 33 leaves two more than before.
        --taps;
        if (IsCoins(value)) {
            coins += value;
        } else if (IsTaps(value)) {
            taps += value - TAPS_BASE;
        } else {
            multiplier *= value - MULTIPLIER_BASE;
        }
    }
    // Multipliers apply to all the coins, even those revealed later: 4 coins, times 2, then 5
    // coins at bet 10 pay 9 * 10 * 2 = 180.
    round.win = coins * bet * multiplier;
}

}  // namespace slotserver::math
