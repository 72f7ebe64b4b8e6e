#pragma once

#include "server/math/MachineModel.h"
#include "server/math/Random.h"

#include <array>
#include <cstdint>

namespace slotserver::math {

inline constexpr int BONUS_CARDS = 12;

// One card-picking round: the twelve card values, the order in which the
// client reveals them (indices into the cards) and what the round pays.
struct BonusRound {
    std::array<uint8_t, BONUS_CARDS> cards{};
    std::array<uint8_t, BONUS_CARDS> sequence{};
    int length = 0;  // entries of sequence in use
    int64_t win = 0;
};

// The Africa card game. A card value v is coins (v <= 10: v times the bet),
// extra taps (31..39: v - 30 more taps) or a multiplier of the coins
// (51..59: times v - 50). The twelve cards are twelve consecutive values of
// the deck from a random offset; the reveal order is a random order of the
// cards, cut where the taps run out.
class AfricaBonusGame {
public:
    // Checks the deck: card values, and that no twelve consecutive cards hold
    // more taps than there are cards, so every round ends with its taps used
    // up. Throws ModelError naming `field`.
    AfricaBonusGame(const Strip& deck, int startTaps, int maxBet, const std::string& fileName,
                    const std::string& field);

    void Play(Random& random, int bet, BonusRound& round) const;

private:
    Strip _deck;
    int _startTaps = 3;
};

}  // namespace slotserver::math
