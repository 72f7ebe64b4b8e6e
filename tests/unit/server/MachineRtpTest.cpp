/*
 * Plays five machines from a fixed seed and compares the simulated return with the one the model
 * declares. It then checks the run's own counters against each other and against the machine's
 * feature list. The fixed seed makes a result repeatable, so a failure returns on every rerun.
 */
#include "tests/unit/server/MachinePlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace slotserver::math;

namespace {

class MachineRtp : public testing::TestWithParam<const char*> {};

// A short simulation must land within four standard errors of the declared
// RTP, the error taken from the deviation the run itself measures.
TEST_P(MachineRtp, ShortSimulationLandsOnTheDeclaredRtp) {
    const Machine& machine = testing_support::LoadedMachine(GetParam());
    ASSERT_GT(machine.Model().declaredRtp, 94.0);
    ASSERT_LT(machine.Model().declaredRtp, 97.0);

    constexpr uint64_t ROUNDS = 2000000;
    Random random(1234567);
    SimulationStats stats;
    machine.Simulate(ROUNDS, machine.Model().bets.front(), random, stats);

    ASSERT_EQ(stats.rounds, ROUNDS);
    const double mean = stats.MeanRoundWin(machine.Model().bets.front());
    const double deviation = stats.RoundWinDeviation(machine.Model().bets.front());
    // With a measured deviation of 10 the band is 4 * 10 / 1414.2, about 0.028, which is 2.8
    // points after scaling to percent below.
    const double band = 4 * deviation / std::sqrt(static_cast<double>(ROUNDS));
    EXPECT_NEAR(100 * mean, machine.Model().declaredRtp, 100 * band) << "deviation " << deviation;
    uint64_t won = 0;
    for (const uint64_t coins : stats.win) {
        won += coins;
    }
    EXPECT_NEAR(static_cast<double>(won) / static_cast<double>(stats.totalBet), mean, 1e-9);
    EXPECT_GT(stats.freeSpinsTriggers, 0u);
    const auto& features = FeaturesOf(GetParam());
    // Both sides are compared as booleans, so a trigger on a machine that does not list the
    // feature fails just like a missing one.
    EXPECT_EQ(stats.respinTriggers > 0, std::ranges::count(features, Feature::Respin) == 1);
    EXPECT_EQ(stats.bonusTriggers > 0, std::ranges::count(features, Feature::Bonus) == 1);
}

INSTANTIATE_TEST_SUITE_P(Machines, MachineRtp,
                         testing::Values("AFRICA", "SISTERS", "CARNIVAL", "HEAVENHELL", "VIKINGS"));

}  // namespace
