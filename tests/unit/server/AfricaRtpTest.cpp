/*
 * Plays two million rounds of the AFRICA model at its first listed bet, from a fixed seed, and
 * judges the totals gathered in one stats object. The catalogue is read from assets/models under
 * SLOTS_SOURCE_DIR, or under the working directory when that variable is unset.
 */
#include "server/math/MachineCatalog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

using namespace slotserver::math;

namespace {

// A short simulation must land within four standard errors of the declared
// RTP, the error taken from the deviation the run itself measures.
TEST(AfricaRtp, ShortSimulationLandsOnTheDeclaredRtp) {
    const char* dir = std::getenv("SLOTS_SOURCE_DIR");
    const MachineCatalog catalog =
        MachineCatalog::Load(std::filesystem::path(dir != nullptr ? dir : ".") / "assets/models");
    const Machine& africa = *catalog.Find("AFRICA");
    ASSERT_GT(africa.Model().declaredRtp, 94.0);
    ASSERT_LT(africa.Model().declaredRtp, 97.0);

    constexpr uint64_t ROUNDS = 2000000;
    Random random(1234567);
    SimulationStats stats;
    africa.Simulate(ROUNDS, africa.Model().bets.front(), random, stats);

    ASSERT_EQ(stats.rounds, ROUNDS);
    // Round wins are summed in units of the bet, which is why this mean must equal coins won over
    // coins bet further down; the declared RTP is a percentage, hence the factors of 100.
    const double mean = stats.sumRoundWin / ROUNDS;
    const double deviation = std::sqrt(stats.sumRoundWinSquared / ROUNDS - mean * mean);
    const double band = 4 * deviation / std::sqrt(static_cast<double>(ROUNDS));
    EXPECT_NEAR(100 * mean, africa.Model().declaredRtp, 100 * band) << "deviation " << deviation;
    uint64_t won = 0;
    for (const uint64_t coins : stats.win) {
        won += coins;
    }
    EXPECT_NEAR(static_cast<double>(won) / static_cast<double>(stats.totalBet), mean, 1e-9);
    EXPECT_GT(stats.freeSpinsTriggers, 0u);
    EXPECT_GT(stats.respinTriggers, 0u);
    EXPECT_GT(stats.bonusTriggers, 0u);
}

}  // namespace
