#pragma once

#include "server/math/MachineModel.h"
#include "server/math/SimulationStats.h"
#include "server/math/SpinOutcome.h"

#include <algorithm>
#include <cstdint>

namespace slotserver::math {

// The simulator's hot loop, shared by every machine: `rounds` paid standard
// spins at `bet`, each followed by the feature spins it started until the
// state is standard again. `play(state, outcome)` plays one spin from `state`;
// Outcome derives from SpinOutcome and State answers IsStandard().
template <class State, class Outcome, class Play>
void SimulateRounds(uint64_t rounds, int bet, int bigWinFactor, SimulationStats& stats, Play&& play) {
    Outcome outcome;
    State state;
    const auto count = [&stats](const Outcome& played, WinSource source) {
        ++stats.spins[static_cast<int>(source)];
        stats.win[static_cast<int>(source)] += static_cast<uint64_t>(played.win);
        for (int i = 0; i < played.wins.size; ++i) {
            ++stats.payHits[played.wins.items[i].icon][played.wins.items[i].count];
        }
        for (int i = 0; i < played.extraHitCount; ++i) {
            ++stats.payHits[played.extraHits[i].first][played.extraHits[i].second];
        }
        stats.specialSpins += played.special ? 1 : 0;
    };
    for (uint64_t round = 0; round < rounds; ++round) {
        play(state, outcome);
        ++stats.rounds;
        stats.totalBet += static_cast<uint64_t>(bet);
        count(outcome, WinSource::Base);
        stats.hits += outcome.win > 0 ? 1 : 0;
        stats.bigWins += outcome.win >= static_cast<int64_t>(bigWinFactor) * bet ? 1 : 0;
        stats.freeSpinsTriggers += outcome.freeSpinsAwarded > 0 ? 1 : 0;
        stats.respinTriggers += outcome.respinTriggered ? 1 : 0;
        stats.bonusTriggers += outcome.bonusTriggered ? 1 : 0;
        int64_t roundWin = outcome.win;
        while (!state.IsStandard()) {
            play(state, outcome);
            const WinSource source = outcome.mode == MODE_FREESPINS ? WinSource::FreeSpins
                : outcome.mode == MODE_RESPINS                      ? WinSource::Respins
                                                                    : WinSource::Bonus;
            count(outcome, source);
            stats.freeSpinsRetriggers += outcome.mode == MODE_FREESPINS && outcome.freeSpinsAwarded > 0 ? 1 : 0;
            roundWin += outcome.win;
        }
        const double inBets = static_cast<double>(roundWin) / bet;
        stats.roundsWithWin += roundWin > 0 ? 1 : 0;
        stats.sumRoundWin += inBets;
        stats.sumRoundWinSquared += inBets * inBets;
        stats.maxRoundWin = std::max(stats.maxRoundWin, inBets);
    }
}

}  // namespace slotserver::math
