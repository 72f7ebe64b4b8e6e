#include "server/math/SimulationRunner.h"

#include "tests/unit/server/MachinePlayer.h"

#include <gtest/gtest.h>

using namespace slotserver::math;

namespace {

// Two and a half chunks, so that the last chunk is a short one.
constexpr uint64_t ROUNDS = 5 * SimulationRunner::CHUNK_ROUNDS / 2;

// A seed stands for one run whatever the number of threads: which thread
// plays which chunk changes from run to run, the figures may not.
TEST(SimulationRunner, FiguresDependOnTheSeedOnly) {
    const Machine& machine = testing_support::LoadedMachine("AFRICA");
    const int bet = machine.Model().bets.front();

    const SimulationStats alone = SimulationRunner::Run(machine, ROUNDS, bet, 99, 1).stats;
    const SimulationStats shared = SimulationRunner::Run(machine, ROUNDS, bet, 99, 3).stats;
    const SimulationStats otherSeed = SimulationRunner::Run(machine, ROUNDS, bet, 100, 3).stats;

    EXPECT_EQ(alone.rounds, ROUNDS);
    EXPECT_EQ(alone.totalBet, ROUNDS * static_cast<uint64_t>(bet));
    EXPECT_TRUE(alone == shared);
    EXPECT_FALSE(alone == otherSeed);
}

TEST(SimulationRunner, MoreThreadsThanChunksPlayEveryRoundOnce) {
    const Machine& machine = testing_support::LoadedMachine("SISTERS");
    const int bet = machine.Model().bets.front();

    const SimulationStats stats = SimulationRunner::Run(machine, 1000, bet, 5, 8).stats;

    EXPECT_EQ(stats.rounds, 1000u);
    EXPECT_TRUE(stats == SimulationRunner::Run(machine, 1000, bet, 5, 1).stats);
}

}  // namespace
