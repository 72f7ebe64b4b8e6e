#include "server/math/Feature.h"
#include "server/math/ModelFeatures.h"
#include "tests/unit/server/MachinePlayer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace slotserver::math {
namespace {

using testing_support::json;
using testing_support::LoadedMachine;

constexpr int SPINS_PER_FEATURE = 200;

// The features a first spin's answer shows, read the way the clients read
// them. Big wins are told by the win itself, beside the features.
std::set<Feature> FeaturesShown(const json& result) {
    const json& next = result.at("nextModes");
    std::set<Feature> shown;
    if (next.at("fsCnt").get<int>() > 0) shown.insert(Feature::FreeSpins);
    if (next.at("rsCnt").get<int>() > 0) shown.insert(Feature::Respin);
    if (next.at("bonus").get<bool>()) shown.insert(Feature::Bonus);
    if (result.contains("sisterIndex") && result.at("sisterIndex").get<int>() >= 0) shown.insert(Feature::SisterReveal);
    if (result.contains("summer") && result.at("summer") != next.at("summer")) shown.insert(Feature::SeasonChange);
    if (result.contains("shipPos") && result.at("shipPos") != next.at("shipPos")) shown.insert(Feature::ShipTurn);
    return shown;
}

// What a forced spin must show: the free spins of the machines whose feature
// plays inside them, the ship's turn that takes Vikings to its board game.
std::set<Feature> Expected(std::string_view type, Feature forced) {
    switch (forced) {
        case Feature::BigWin:
            return {};
        case Feature::WildMultiply:
        case Feature::WildSpread:
            return {Feature::FreeSpins};
        case Feature::Bonus:
            if (type == "VIKINGS") return {Feature::Bonus, Feature::ShipTurn};
            return {Feature::Bonus};
        default:
            return {forced};
    }
}

class ForcedSpin : public ::testing::TestWithParam<const char*> {};

TEST_P(ForcedSpin, TheNextSpinShowsTheForcedFeatureAndNoOther) {
    const Machine& machine = LoadedMachine(GetParam());
    const int bet = machine.Model().bets.front();
    const int64_t bigWin = static_cast<int64_t>(ModelFeatures(machine.Model()).Int("bigWinFactor", 1, 100000)) * bet;
    for (const Feature feature : FeaturesOf(GetParam())) {
        for (uint64_t seed = 1; seed <= SPINS_PER_FEATURE; ++seed) {
            SCOPED_TRACE(std::string(FeatureName(feature)) + ", seed " + std::to_string(seed));
            Random random(seed);
            const json result = json::parse(machine.Spin(SpinInput{bet, "", feature}, random).resultJson);
            EXPECT_EQ(FeaturesShown(result), Expected(GetParam(), feature)) << result.dump();
            EXPECT_EQ(result.at("win").get<int64_t>() >= bigWin, feature == Feature::BigWin) << result.dump();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Machines, ForcedSpin,
                         ::testing::Values("AFRICA", "SISTERS", "CARNIVAL", "HEAVENHELL", "VIKINGS"));

}  // namespace
}  // namespace slotserver::math
