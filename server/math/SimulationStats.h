#pragma once

#include "server/math/MachineModel.h"

#include <array>
#include <cstdint>

namespace slotserver::math {

inline constexpr int MAX_PAY_ENTRIES = static_cast<int>(MAX_ANYWHERE_PAYS);  // a pay row's entries, from 1

enum class WinSource { Base, FreeSpins, Respins, Bonus, Count };

// Squares of round wins in coins overflow 64 bits at large bets.
__extension__ using SquareSum = unsigned __int128;

// Figures of a simulation run, kept in fixed arrays so that a spin adds to
// them without allocating, and in whole numbers, so that merging the figures
// of parts of a run gives the same figures in any order. One per thread;
// merged at the end.
struct SimulationStats {
    uint64_t rounds = 0;  // paid standard spins
    uint64_t totalBet = 0;  // coins staked
    uint64_t hits = 0;  // rounds whose standard spin won
    uint64_t roundsWithWin = 0;  // rounds that won anything, features included
    uint64_t roundWinCoins = 0;  // summed over the rounds
    SquareSum roundWinCoinsSquared = 0;  // the squares of the rounds' wins, summed
    int64_t maxRoundWinCoins = 0;
    std::array<uint64_t, static_cast<int>(WinSource::Count)> win{};  // coins by source
    std::array<uint64_t, static_cast<int>(WinSource::Count)> spins{};  // spins played by source
    uint64_t freeSpinsTriggers = 0;  // standard spins that awarded free spins
    uint64_t freeSpinsRetriggers = 0;
    uint64_t respinTriggers = 0;
    uint64_t bonusTriggers = 0;
    uint64_t bigWins = 0;  // rounds whose standard spin won more than the big-win factor
    uint64_t specialSpins = 0;  // spins that showed the machine's own feature
    // [icon][n]: hits of entry n (from 1) of the icon's pay row: a line run of n
    // icons, or what the machine pays by that entry (free-spin awards, bonus rows)
    std::array<std::array<uint64_t, MAX_PAY_ENTRIES + 1>, MAX_ICON_ID + 1> payHits{};

    void Merge(const SimulationStats& other);
    bool operator==(const SimulationStats&) const = default;

    // A round's mean win and its standard deviation, in units of `bet`, the bet every round was played at.
    double MeanRoundWin(int bet) const;
    double RoundWinDeviation(int bet) const;
};

}  // namespace slotserver::math
