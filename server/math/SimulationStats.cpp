/*
 * Adds up the figures of separate runs and derives the mean and spread of a round's win from the
 * totals, dividing only when asked so that the stored figures stay whole and can still be merged.
 */
#include "server/math/SimulationStats.h"

#include <algorithm>
#include <cmath>

namespace slotserver::math {

void SimulationStats::Merge(const SimulationStats& other) {
    rounds += other.rounds;
    totalBet += other.totalBet;
    hits += other.hits;
    roundsWithWin += other.roundsWithWin;
    roundWinCoins += other.roundWinCoins;
    roundWinCoinsSquared += other.roundWinCoinsSquared;
    // The one figure that is not a sum: adding two maxima would report a win that no round had.
    maxRoundWinCoins = std::max(maxRoundWinCoins, other.maxRoundWinCoins);
    for (size_t i = 0; i < win.size(); ++i) {
        win[i] += other.win[i];
        spins[i] += other.spins[i];
    }
    freeSpinsTriggers += other.freeSpinsTriggers;
    freeSpinsRetriggers += other.freeSpinsRetriggers;
    respinTriggers += other.respinTriggers;
    bonusTriggers += other.bonusTriggers;
    bigWins += other.bigWins;
    specialSpins += other.specialSpins;
    for (size_t icon = 0; icon < payHits.size(); ++icon) {
        for (size_t count = 0; count < payHits[icon].size(); ++count) {
            payHits[icon][count] += other.payHits[icon][count];
        }
    }
}

double SimulationStats::MeanRoundWin(int bet) const {
    return rounds == 0 ? 0.0 : static_cast<double>(roundWinCoins) / static_cast<double>(rounds) / bet;
}

double SimulationStats::RoundWinDeviation(int bet) const {
    if (rounds == 0) {
        return 0.0;
    }
    const double mean = MeanRoundWin(bet);
    // The win is squared, so the bet divides twice: wins of 0 and 20 at bet 10 give a mean of 1, a
    // mean square of 2 and a deviation of 1.
    const double meanSquare = static_cast<double>(roundWinCoinsSquared) / static_cast<double>(rounds) /
        (static_cast<double>(bet) * static_cast<double>(bet));
    // With equal wins, rounding can leave the difference just below zero, and its root would be
    // NaN.
    return std::sqrt(std::max(0.0, meanSquare - mean * mean));
}

}  // namespace slotserver::math
