/*
 * Checks the two-season sisters slot machine: what given stops pay, how the state moves from spin
 * to spin, and which models are refused. Exact payouts are worked out on a tiny fixture model,
 * where they can be followed by hand. Longer play uses the loaded model with fixed seeds and has a
 * callback test the rules between one result and the next. The season and the free spins left pass
 * between spins through the stored state, which is why a run can continue on a freshly loaded
 * machine.
 */
#include "server/math/sisters/SistersMachine.h"
#include "tests/unit/server/MachinePlayer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

using namespace slotserver::math;
using namespace slotserver::math::testing_support;

namespace {

// Two lines over rows 0 and 1; the sister cards stand on reels 1 to 3 only.
constexpr const char* FIXTURE = R"({
  "type": "SISTERS", "rows": [4, 4, 4, 4, 4], "bets": [2, 20],
  "lines": [[0, 0, 0, 0, 0], [1, 1, 1, 1, 1]],
  "pays": {"1": [0, 3, 6, 9, 12], "2": [0, 3, 6, 9, 12], "3": [0, 0, 10, 20, 50], "4": [0, 0, 5, 10, 25],
           "5": [0, 0, 2, 4, 8], "6": [0, 0, 1, 2, 4], "55": [5, 10], "99": [0, 0, 0, 0, 0]},
  "reels": {
    "STANDARD": [[3, 4, 5, 6, 55, 6, 5, 4], [3, 4, 1, 6, 55, 6, 2, 5], [3, 4, 1, 6, 55, 99, 2, 5],
                 [3, 4, 1, 6, 55, 6, 2, 5], [3, 4, 5, 6, 55, 6, 5, 4]],
    "FREESPINS": [[3, 4, 5, 6, 55, 6, 5, 4], [3, 4, 1, 6, 55, 6, 2, 5], [3, 4, 1, 6, 55, 99, 2, 5],
                  [3, 4, 1, 6, 55, 6, 2, 5], [3, 4, 5, 6, 55, 6, 5, 4]]},
  "features": {"sisterReels": [1, 2, 3], "seasonChangeOneIn": 2, "freeSpinIcons": 3, "wheelWeights": [1, 1],
               "lamps": [0, 0, 2, 3, 4, 5], "bigWinFactor": 2}
})";

// Built on first use and kept for the rest of the run. The cast is unchecked and relies on the
// fixture's type being SISTERS, for which the catalog makes this class.
const SistersMachine& Fixture() {
    static const std::unique_ptr<Machine> machine =
        MachineCatalog::Create(MachineModel::Parse(FIXTURE, "sisters.json"));
    return static_cast<const SistersMachine&>(*machine);
}

// A sisterIndex of 0 is the summer sister, 1 the winter one and -1 none; sisterReels lists the
// reels where her card is in view.
struct StopCase {
    const char* name;
    ForcedStops::Offsets offsets;
    bool summer;
    int64_t totalCoef;
    int sisterIndex;
    std::vector<int> sisterReels;
    int lights;
    int scatters;
};

// In the winter case with stops 0, 4, 4, 4, 0, card 2 is in view on reels 1 to 3 and turns them
// wild. Row 0 becomes 3 W W W 3 and pays 50, row 1 becomes 4 W W W 4 and pays 25, together 75. In
// the last case only reel 3 is wild: 3 W 3 and 4 W 4, counted from the right, pay 10 + 5 = 15.
TEST(SistersMachine, HandBuiltStopsPayTheirLinesWithTheSeasonsSistersAsWilds) {
    const StopCase cases[] = {
        {"summer sisters on three reels change nothing", {0, 0, 0, 0, 0}, true, 75, 0, {1, 2, 3}, 5, 0},
        {"winter has no sister in that view", {0, 0, 0, 0, 0}, false, 75, -1, {}, 5, 0},
        {"summer without its card pays nothing", {0, 4, 4, 4, 0}, true, 0, -1, {}, 0, 3},
        {"winter sisters fill the gaps between the threes and fours", {0, 4, 4, 4, 0}, false, 75, 1, {1, 2, 3}, 5, 3},
        {"summer sisters join the fives", {1, 1, 1, 1, 1}, true, 33, 0, {1, 2, 3}, 5, 5},
        {"the summer cards alone do not join them", {1, 1, 1, 1, 1}, false, 25, -1, {}, 5, 5},
        {"one winter sister pays from the right", {0, 2, 0, 3, 0}, false, 15, 1, {3}, 3, 2},
    };
    for (const StopCase& c : cases) {
        SistersOutcome outcome;
        Fixture().Evaluate(MODE_STANDARD, c.offsets, c.summer, 20, outcome);
        EXPECT_EQ(outcome.wins.totalCoef, c.totalCoef) << c.name;
        // A bet of 20 over two lines is 10 a line, so a coefficient of 75 wins 750.
        EXPECT_EQ(outcome.win, c.totalCoef * 10) << c.name;
        EXPECT_EQ(outcome.sisterIndex, c.sisterIndex) << c.name;
        // The outcome's array is longer than its used part, so only the first sisterReelCount
        // entries are compared.
        EXPECT_EQ(std::vector<int>(outcome.sisterReels.begin(), outcome.sisterReels.begin() + outcome.sisterReelCount),
                  c.sisterReels)
            << c.name;
        EXPECT_EQ(outcome.lights, c.lights) << c.name;
        EXPECT_EQ(outcome.view.scatters, c.scatters) << c.name;
        for (const int reel : c.sisterReels) {
            // Four wilds in one column would mean that the reel had already been overwritten in
            // the reported view.
            EXPECT_NE(outcome.view.At(reel, 0) + outcome.view.At(reel, 1) + outcome.view.At(reel, 2) +
                          outcome.view.At(reel, 3),
                      4 * WILD_ICON)
                << c.name << ": the view must keep the sister card for the client to grow";
        }
    }
}

// The season of a spin is the one the previous result announced; the wheel's
// sector gives pays[55] of that sector; a sister index names the season.
void CheckSisters(const json& result, const json& previous) {
    const Machine& sisters = LoadedMachine("SISTERS");
    const bool summer = result.at("summer").get<bool>();
    // The first spin of a player has no previous result to compare with.
    if (!previous.is_null()) {
        EXPECT_EQ(summer, previous["nextModes"]["summer"].get<bool>());
    }
    if (result["currMode"] == "FREESPINS") {
        EXPECT_EQ(result["nextModes"]["summer"], summer) << "the season turned during free spins";
    }
    const int sector = result.at("sisterBonusFs").get<int>();
    const std::vector<int>& sectors = sisters.Model().pays.at(SCATTER_ICON);
    // A free spin uses up one of those left before the wheel adds more. With 5 left and a sector
    // worth 10, the next count is 5 - 1 + 10 = 14. A sector of -1 means the wheel did not turn and
    // adds nothing.
    const int before = result["currMode"] == "FREESPINS" ? previous["nextModes"]["fsCnt"].get<int>() - 1 : 0;
    const int awarded = sector < 0 ? 0 : sectors.at(static_cast<size_t>(sector));
    EXPECT_EQ(result["nextModes"]["fsCnt"].get<int>(), before + awarded);
    const int index = result.at("sisterIndex").get<int>();
    // No sister and an empty list of her places must go together, in both directions.
    EXPECT_EQ(index == -1, result.at("sisterIndices").empty());
    if (index != -1) {
        EXPECT_EQ(index, summer ? 0 : 1);
    }
    const int lights = result.at("sisterLights").get<int>();
    EXPECT_TRUE(lights >= 0 && lights <= 5);
    // Lamps are lit exactly when the result lists winning icons.
    EXPECT_EQ(lights > 0, !result["icons"]["list"].empty());
}

TEST(SistersMachine, RandomPlayKeepsSeasonsWheelAndSistersConsistent) {
    MachinePlayer player(LoadedMachine("SISTERS"), 41, CheckSisters);
    int seasonChanges = 0;
    // Only fatal failures end the loop early; failed EXPECT checks are recorded and play goes on.
    for (int round = 0; round < 3000 && !testing::Test::HasFatalFailure(); ++round) {
        const json result = player.Spin(500);
        seasonChanges += result["summer"] != result["nextModes"]["summer"] ? 1 : 0;
        player.PlayOut(500);
    }
    // Without at least one change, the season checks would have passed on a run that never tested
    // them.
    EXPECT_GT(seasonChanges, 0);
}

TEST(SistersMachine, ForcedFeaturesShowOnTheNextStandardSpin) {
    MachinePlayer player(LoadedMachine("SISTERS"), 8, CheckSisters);
    for (int i = 0; i < 30; ++i) {
        const json wheel = player.Spin(100, Feature::FreeSpins);
        EXPECT_GE(wheel["sisterBonusFs"].get<int>(), 0);
        player.PlayOut(100);
        const json sister = player.Spin(100, Feature::SisterReveal);
        EXPECT_NE(sister["sisterIndex"], -1);
        player.PlayOut(100);
        const json season = player.Spin(100, Feature::SeasonChange);
        EXPECT_NE(season["summer"], season["nextModes"]["summer"]);
        player.PlayOut(100);
        const json big = player.Spin(100, Feature::BigWin);
        // Ten times the bet of 100, so 1000 at least.
        EXPECT_GE(big["win"].get<int64_t>(), 10 * 100);
        player.PlayOut(100);
    }
}

// Nothing is asserted here directly: the spins must not throw, and the callback still checks their
// results.
TEST(SistersMachine, AnUnknownForcedFeatureSpinsAsUsual) {
    MachinePlayer player(LoadedMachine("SISTERS"), 9, CheckSisters);
    player.Spin(100, Feature::Bonus);
    player.Spin(100, Feature::Respin);
}

// The stored state is all a spin needs: a freshly loaded machine carries on
// free spins exactly where the first one left them.
TEST(SistersMachine, FreeSpinsCarryOnAfterARestart) {
    MachinePlayer player(LoadedMachine("SISTERS"), 12, CheckSisters);
    player.Spin(200, Feature::FreeSpins);
    // One free spin is played first, so the saved state lies in the middle of the series.
    player.Spin(200);
    const std::string midway = player.State();
    Random before(5);
    // Both spins start from the same state and the same seed, 5, so their results must be
    // identical text. They ask for a bet of 100, but free spins keep the 200 they were won with,
    // as appliedBet shows.
    const SpinOutput expected = LoadedMachine("SISTERS").Spin(SpinInput{100, midway, std::nullopt}, before);
    const SpinOutput resumed = SpinAfterRestart("SISTERS", midway, 100, 5);
    EXPECT_EQ(resumed.currMode, "FREESPINS");
    EXPECT_FALSE(resumed.chargesBet);
    EXPECT_EQ(resumed.resultJson, expected.resultJson);
    EXPECT_EQ(json::parse(resumed.resultJson)["appliedBet"], 200);
}

TEST(SistersMachine, NeverPlayedRecordIsASummerStandardSpinWithoutWin) {
    const json result = json::parse(LoadedMachine("SISTERS").NeverPlayedLastSpinJson());
    EXPECT_EQ(result["win"], 0);
    EXPECT_EQ(result["sisterIndex"], -1);
    EXPECT_EQ(result["sisterBonusFs"], -1);
    EXPECT_TRUE(result["summer"].get<bool>());
    EXPECT_TRUE(result["nextModes"]["summer"].get<bool>());
    EXPECT_EQ(result["view"]["view"][0].size(), 4u);
}

TEST(SistersMachine, ModelErrorsNameTheField) {
    // Each row gives a fragment of the fixture, its replacement and the text expected in the
    // error. The replacements leave one weight for two sectors, weights that allow no draw, a
    // sector worth no spins, and a reel 5 where the last is 4.
    ExpectRefused(FIXTURE, "sisters.json",
                  {
                      {"\"wheelWeights\": [1, 1]", "\"wheelWeights\": [1]", "features.wheelWeights"},
                      {"\"wheelWeights\": [1, 1]", "\"wheelWeights\": [0, 0]", "no sector"},
                      {"\"55\": [5, 10]", "\"55\": [0, 10]", "pays.55[0]"},
                      {"\"sisterReels\": [1, 2, 3]", "\"sisterReels\": [5]", "features.sisterReels"},
                  });
}

}  // namespace
