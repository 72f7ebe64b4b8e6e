#include "tests/unit/server/MachinePlayer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using namespace slotserver::math;

namespace {

// FNV-1a over 64-bit words: one figure that moves when any counter does.
class Fingerprint {
public:
    void Add(uint64_t value) {
        for (int byte = 0; byte < 8; ++byte) {
            _hash = (_hash ^ ((value >> (8 * byte)) & 0xff)) * 0x100000001b3ULL;
        }
    }
    uint64_t Value() const { return _hash; }

private:
    uint64_t _hash = 0xcbf29ce484222325ULL;
};

uint64_t CountersFingerprint(const SimulationStats& stats) {
    Fingerprint print;
    for (const uint64_t value :
         {stats.rounds, stats.totalBet, stats.hits, stats.roundsWithWin, stats.freeSpinsTriggers,
          stats.freeSpinsRetriggers, stats.respinTriggers, stats.bonusTriggers, stats.bigWins, stats.specialSpins}) {
        print.Add(value);
    }
    for (size_t source = 0; source < stats.win.size(); ++source) {
        print.Add(stats.win[source]);
        print.Add(stats.spins[source]);
    }
    for (const auto& row : stats.payHits) {
        for (const uint64_t hits : row) {
            print.Add(hits);
        }
    }
    return print.Value();
}

// The server's spins from a fresh account, each from the state the last one left:
// the total won and a fingerprint of every spin's stops and win.
struct ServerRun {
    int64_t won = 0;
    uint64_t fingerprint = 0;
};

ServerRun PlayServerSpins(const Machine& machine, int spins, uint64_t seed) {
    Random random(seed);
    std::string state;
    ServerRun run;
    Fingerprint print;
    for (int i = 0; i < spins; ++i) {
        SpinOutput output = machine.Spin(SpinInput{machine.Model().bets.front(), state, std::nullopt}, random);
        state = std::move(output.state);
        run.won += output.win;
        const auto result = nlohmann::json::parse(output.resultJson);
        for (const auto& offset : result.at("offsets")) {
            print.Add(offset.get<uint64_t>());
        }
        print.Add(static_cast<uint64_t>(output.win));
    }
    run.fingerprint = print.Value();
    return run;
}

struct PinnedRun {
    const char* type;
    // Simulator, 200 000 paid spins from seed 20261225
    uint64_t spins;
    uint64_t won;
    uint64_t counters;
    // Server, 3 000 spins from seed 77
    int64_t serverWon;
    uint64_t serverFingerprint;
};

class SeededRun : public testing::TestWithParam<PinnedRun> {};

// A seed stands for one sequence of outcomes: figures published for a seeded run
// can be run again, so a change that makes the simulator or the server's spins
// faster must leave every one of these where it is.
TEST_P(SeededRun, GivesThePinnedOutcomes) {
    const PinnedRun& pinned = GetParam();
    const Machine& machine = testing_support::LoadedMachine(pinned.type);

    Random random(20261225);
    SimulationStats stats;
    machine.Simulate(200000, machine.Model().bets.front(), random, stats);
    uint64_t spins = 0;
    uint64_t won = 0;
    for (size_t source = 0; source < stats.win.size(); ++source) {
        spins += stats.spins[source];
        won += stats.win[source];
    }
    EXPECT_EQ(spins, pinned.spins);
    EXPECT_EQ(won, pinned.won);
    EXPECT_EQ(CountersFingerprint(stats), pinned.counters);

    const ServerRun server = PlayServerSpins(machine, 3000, 77);
    EXPECT_EQ(server.won, pinned.serverWon);
    EXPECT_EQ(server.fingerprint, pinned.serverFingerprint);
}

INSTANTIATE_TEST_SUITE_P(
    Machines, SeededRun,
    testing::Values(PinnedRun{"AFRICA", 217543, 19164580, 17432015930468712983ULL, 247995, 9349868598297988309ULL},
                    PinnedRun{"SISTERS", 207113, 19315664, 14835763680591697006ULL, 295540, 2053153769026178718ULL},
                    PinnedRun{"CARNIVAL", 216331, 19735880, 3718129297685217021ULL, 260232, 10174636802785846354ULL},
                    PinnedRun{"HEAVENHELL", 207365, 19022290, 5035252102796320500ULL, 320435, 14950047500745646463ULL},
                    PinnedRun{"VIKINGS", 218438, 18895740, 8910248639440948352ULL, 250180, 14452691149291797215ULL}),
    [](const testing::TestParamInfo<PinnedRun>& info) { return std::string(info.param.type); });

}  // namespace
