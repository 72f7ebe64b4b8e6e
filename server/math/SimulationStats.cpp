#include "server/math/SimulationStats.h"

#include <algorithm>

namespace slotserver::math {

void SimulationStats::Merge(const SimulationStats& other) {
    rounds += other.rounds;
    totalBet += other.totalBet;
    hits += other.hits;
    roundsWithWin += other.roundsWithWin;
    sumRoundWin += other.sumRoundWin;
    sumRoundWinSquared += other.sumRoundWinSquared;
    maxRoundWin = std::max(maxRoundWin, other.maxRoundWin);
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

}  // namespace slotserver::math
