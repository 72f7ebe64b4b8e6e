#pragma once

#include "server/math/MachineModel.h"
#include "server/math/SimulationStats.h"
#include "server/math/SpinOutcome.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace slotserver::math {

// The simulator's hot loop, shared by every machine: `rounds` paid standard
// spins at `bet`, each followed by the feature spins it started until the
// state is standard again. `play(state, outcome)` plays one spin from `state`;
// Outcome derives from SpinOutcome and State answers IsStandard().
//
// The per-round figures are tallied in locals and added to `stats` once at the
// end: `stats` is memory that every call to `play` might write, so tallies kept
// there would be loaded and stored again on every spin.
template <class State, class Outcome, class Play>
void SimulateRounds(uint64_t rounds, int bet, int bigWinFactor, SimulationStats& stats, Play&& play) {
    Outcome outcome;
    State state;
    constexpr int SOURCES = static_cast<int>(WinSource::Count);
    std::array<uint64_t, SOURCES> spins{};
    std::array<uint64_t, SOURCES> won{};
    uint64_t hits = 0;
    uint64_t bigWins = 0;
    uint64_t freeSpinsTriggers = 0;
    uint64_t freeSpinsRetriggers = 0;
    uint64_t respinTriggers = 0;
    uint64_t bonusTriggers = 0;
    uint64_t specialSpins = 0;
    uint64_t roundsWithWin = 0;
    uint64_t roundWinCoins = 0;
    SquareSum roundWinCoinsSquared = 0;
    int64_t maxRoundWinCoins = 0;
    const int64_t bigWin = static_cast<int64_t>(bigWinFactor) * bet;
    const auto count = [&](const Outcome& played, WinSource source) {
        ++spins[static_cast<int>(source)];
        won[static_cast<int>(source)] += static_cast<uint64_t>(played.win);
        // Most spins pay at most two runs, and how many is random: the first
        // two entries are counted by whether they are there, without a branch
        // (an entry past the end holds an earlier run or zeros, both in range).
        const int paid = played.wins.size;
#pragma GCC unroll 2
        for (int i = 0; i < 2; ++i) {
            const LineWin& run = played.wins.items[i];
            stats.payHits[run.icon][run.count] += i < paid ? 1 : 0;
        }
        for (int i = 2; i < paid; ++i) {
            ++stats.payHits[played.wins.items[i].icon][played.wins.items[i].count];
        }
        for (int i = 0; i < played.extraHitCount; ++i) {
            ++stats.payHits[played.extraHits[i].first][played.extraHits[i].second];
        }
        specialSpins += played.special ? 1 : 0;
    };
    for (uint64_t round = 0; round < rounds; ++round) {
        play(state, outcome);
        count(outcome, WinSource::Base);
        hits += outcome.win > 0 ? 1 : 0;
        bigWins += outcome.win >= bigWin ? 1 : 0;
        freeSpinsTriggers += outcome.freeSpinsAwarded > 0 ? 1 : 0;
        respinTriggers += outcome.respinTriggered ? 1 : 0;
        bonusTriggers += outcome.bonusTriggered ? 1 : 0;
        int64_t roundWin = outcome.win;
        while (!state.IsStandard()) [[unlikely]] {
                play(state, outcome);
                const WinSource source = outcome.mode == MODE_FREESPINS ? WinSource::FreeSpins
                    : outcome.mode == MODE_RESPINS                      ? WinSource::Respins
                                                                        : WinSource::Bonus;
                count(outcome, source);
                freeSpinsRetriggers += outcome.mode == MODE_FREESPINS && outcome.freeSpinsAwarded > 0 ? 1 : 0;
                roundWin += outcome.win;
            }
        const auto coins = static_cast<uint64_t>(roundWin);
        roundsWithWin += roundWin > 0 ? 1 : 0;
        roundWinCoins += coins;
        roundWinCoinsSquared += static_cast<SquareSum>(coins) * coins;
        maxRoundWinCoins = std::max(maxRoundWinCoins, roundWin);
    }
    stats.rounds += rounds;
    stats.totalBet += rounds * static_cast<uint64_t>(bet);
    stats.hits += hits;
    stats.roundsWithWin += roundsWithWin;
    stats.roundWinCoins += roundWinCoins;
    stats.roundWinCoinsSquared += roundWinCoinsSquared;
    stats.maxRoundWinCoins = std::max(stats.maxRoundWinCoins, maxRoundWinCoins);
    for (int source = 0; source < SOURCES; ++source) {
        stats.spins[source] += spins[source];
        stats.win[source] += won[source];
    }
    stats.freeSpinsTriggers += freeSpinsTriggers;
    stats.freeSpinsRetriggers += freeSpinsRetriggers;
    stats.respinTriggers += respinTriggers;
    stats.bonusTriggers += bonusTriggers;
    stats.bigWins += bigWins;
    stats.specialSpins += specialSpins;
}

}  // namespace slotserver::math
