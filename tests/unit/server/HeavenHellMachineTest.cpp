/*
 * Exercises the HEAVENHELL machine first on a small model with results worked out by hand, then on
 * the loaded model through long random and forced play. Line pays are checked from fixed offsets,
 * while the placing of extra wilds and the wheel rounds depend on random draws and are repeated
 * over many seeds. CheckWheel recomputes a wheel round from the answer's own stops, prizes and
 * marks, and serves both the fixture and the loaded model. A wheel round takes two spins, joined
 * by the state string that the first one returns.
 */
#include "server/math/heavenhell/HeavenHellMachine.h"
#include "tests/unit/server/MachinePlayer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>

using namespace slotserver::math;
using namespace slotserver::math::testing_support;

namespace {

// Two lines over rows 0 and 1; the free-spin strips put wilds on the centre reel.
constexpr const char* FIXTURE = R"({
  "type": "HEAVENHELL", "rows": [3, 3, 3, 3, 3], "bets": [2, 20],
  "lines": [[0, 0, 0, 0, 0], [1, 1, 1, 1, 1]],
  "pays": {"1": [0, 0, 10, 20, 50], "2": [0, 0, 5, 10, 25], "3": [0, 0, 2, 4, 8], "4": [0, 0, 1, 2, 4],
           "55": [0, 0, 8, 12, 20], "77": [0, 0, 0, 0, 0], "99": [0, 0, 0, 0, 0]},
  "reels": {
    "STANDARD": [[1, 1, 3, 4, 55, 4, 77, 3], [1, 1, 3, 4, 55, 99, 77, 3], [1, 1, 3, 4, 55, 4, 77, 3],
                 [1, 1, 3, 4, 55, 99, 77, 3], [1, 1, 3, 4, 55, 4, 77, 3]],
    "FREESPINS": [[2, 3, 4, 3, 55, 4], [2, 3, 4, 3, 55, 4], [99, 4, 3, 3, 55, 4], [2, 3, 4, 3, 55, 4],
                  [2, 3, 4, 3, 55, 4]]},
  "features": {"freeSpinIcons": 3, "bonusIcons": 3, "spreadCount": 2, "bigWinFactor": 2,
               "angelCosts": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12], "angelMarks": 4,
               "demonCosts": [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 60], "demonMarks": 11, "maxWheelSpins": 3}
})";

// One shared const instance, built on first use. The cast is unchecked and holds as long as the
// fixture's type is HEAVENHELL.
const HeavenHellMachine& Fixture() {
    static const std::unique_ptr<Machine> machine =
        MachineCatalog::Create(MachineModel::Parse(FIXTURE, "heavenhell.json"));
    return static_cast<const HeavenHellMachine&>(*machine);
}

int WildsIn(const View& view) {
    int wilds = 0;
    for (int reel = 0; reel < 5; ++reel) {
        for (int row = 0; row < 3; ++row) {
            wilds += view.At(reel, row) == WILD_ICON ? 1 : 0;
        }
    }
    return wilds;
}

TEST(HeavenHellMachine, HandBuiltStandardStopsPayTheirLines) {
    // In the second case the reels start at 1, 4, 1, 4, 1, so row 1 reads 3, 99, 3, 99, 3 and pays
    // 8 once as five 3s, while the two 55s on row 0 pay nothing. In the third, row 1 reads 4, 99,
    // 4, 1, 1: three 4s from the left pay 1, and the pair of 1s from the right is too short.
    const struct {
        const char* name;
        ForcedStops::Offsets offsets;
        int64_t totalCoef;
        int scatters;
        int bonusIcons;
    } cases[] = {
        {"fives of the tall character on both lines", {0, 0, 0, 0, 0}, 100, 0, 0},
        {"wilds join the threes, paid once for five", {1, 4, 1, 4, 1}, 8, 2, 2},
        {"three free-spin and bonus icons beside a wild's three fours", {4, 4, 4, 7, 7}, 1, 3, 3},
    };
    for (const auto& c : cases) {
        HeavenHellOutcome outcome;
        Random unused(0);
        Fixture().Evaluate(MODE_STANDARD, c.offsets, 20, unused, outcome);
        EXPECT_EQ(outcome.wins.totalCoef, c.totalCoef) << c.name;
        EXPECT_EQ(outcome.win, c.totalCoef * 10) << c.name;
        EXPECT_EQ(outcome.view.scatters, c.scatters) << c.name;
        EXPECT_EQ(outcome.view.bonusIcons, c.bonusIcons) << c.name;
        EXPECT_FALSE(outcome.special) << c.name;
    }
}

TEST(HeavenHellMachine, ACentreWildSpreadsItsCountOfWildsOffTheCentreReel) {
    // The centre strip starts with 99, 4, 3, so offset 0 shows one wild on row 0 and offset 1
    // shows none. The other reels show 3, 4, 3 and bring no wild of their own, which means that
    // extra wilds found there must come from the spread.
    const struct {
        const char* name;
        ForcedStops::Offsets offsets;
        int centreWilds;
    } cases[] = {
        {"one wild on the centre reel", {1, 1, 0, 1, 1}, 1},
        {"no wild on the centre reel", {1, 1, 1, 1, 1}, 0},
    };
    for (const auto& c : cases) {
        // Where the wilds land is drawn at random, so each case runs over fifty seeds; their
        // number must not vary.
        for (uint64_t seed = 1; seed <= 50; ++seed) {
            HeavenHellOutcome outcome;
            Random random(seed);
            Fixture().Evaluate(MODE_FREESPINS, c.offsets, 20, random, outcome);
            EXPECT_EQ(outcome.special, c.centreWilds > 0) << c.name;
            // With spreadCount at 2, one centre wild adds two more, giving 3 in the view; no
            // centre wild gives 0.
            EXPECT_EQ(WildsIn(outcome.view), c.centreWilds * (1 + 2)) << c.name;
            for (int row = 0; row < 3; ++row) {
                EXPECT_EQ(outcome.view.At(2, row) == WILD_ICON, row == 0 && c.centreWilds > 0)
                    << c.name << ": the centre reel is left as it stopped";
            }
            // Evaluating the finished view afresh shows that the win was worked out after the
            // spread. Paying on the view as it stopped would miss lines completed by the added
            // wilds.
            LineWins wins;
            LineEvaluator(Fixture().Model()).Evaluate(outcome.view, wins);
            EXPECT_EQ(outcome.wins.totalCoef, wins.totalCoef) << c.name << ": paid on the view it shows";
        }
    }
}

// The client's wheel: one spin per sequence entry, each adding bet × the
// prize of its stop sector; a stop on a marked sector gives the next spin.
void CheckWheel(const json& result, int bet, int maxSpins) {
    const json& stops = result.at("bonusSequence");
    const json& costs = result.at("sectorsCosts");
    const json& marks = result.at("sectorsMarks");
    // Prizes and marks come as one list per spin, and the loop indexes both by the position of the
    // stop, so unequal lengths must end the check here.
    ASSERT_EQ(costs.size(), stops.size());
    ASSERT_EQ(marks.size(), stops.size());
    ASSERT_GE(stops.size(), 1u);
    EXPECT_LE(stops.size(), static_cast<size_t>(maxSpins));
    int64_t total = 0;
    for (size_t k = 0; k < stops.size(); ++k) {
        const int stop = stops[k].get<int>();
        ASSERT_TRUE(stop >= 0 && stop < WHEEL_SECTORS);
        EXPECT_EQ(costs[k].size(), static_cast<size_t>(WHEEL_SECTORS));
        // Each spin has its own prizes: with a bet of 20, a stop on a sector worth 7 adds 140.
        total += costs[k][static_cast<size_t>(stop)].get<int64_t>() * bet;
        const std::vector<int> marked = marks[k];
        const bool again = std::find(marked.begin(), marked.end(), stop) != marked.end();
        // Works in both directions: a marked stop must be followed by another spin, and an
        // unmarked one must end the round. For three stops the first two are marked and the third
        // is not.
        EXPECT_EQ(again, k + 1 < stops.size()) << "spin " << k;
    }
    EXPECT_EQ(result.at("bonusWin").get<int64_t>(), total);
    // The round's win is the wheel total alone, with no line pay added.
    EXPECT_EQ(result.at("win").get<int64_t>(), total);
}

TEST(HeavenHellMachine, WheelRoundsFollowTheirMarksUpToTheMostSpins) {
    int angel = 0;
    int demon = 0;
    int longest = 0;
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        Random random(seed);
        const SpinOutput trigger = Fixture().Spin(SpinInput{20, "", Feature::Bonus}, random);
        ASSERT_EQ(trigger.nextMode, "BONUS");
        // The bet of 2 asked for here must be ignored: the wheel is checked at 20, the bet of the
        // triggering spin.
        const json result = json::parse(Fixture().Spin(SpinInput{2, trigger.state, std::nullopt}, random).resultJson);
        ASSERT_EQ(result["currMode"], "BONUS");
        CheckWheel(result, 20, 3);
        // Type 0 is the wheel built from angelCosts and angelMarks, as the checks on its 4 marks
        // and 12 prizes below confirm.
        const int type = result["bonusType"].get<int>();
        (type == 0 ? angel : demon) += 1;
        const json& last = result["sectorsMarks"].back();
        if (result["bonusSequence"].size() == 3u) {
            EXPECT_TRUE(last.empty()) << "the last allowed spin marks no sector";
        }
        if (type == 0) {
            EXPECT_EQ(result["sectorsMarks"][0].size(), 4u);
            // Sorted so that the prizes can stand on the wheel in any order; what counts is that
            // none is lost or doubled.
            std::vector<int> prizes = result["sectorsCosts"][0];
            std::sort(prizes.begin(), prizes.end());
            EXPECT_EQ(prizes, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})) << "a wheel shows its prizes";
        }
        longest = std::max(longest, static_cast<int>(result["bonusSequence"].size()));
    }
    // Both wheels must turn up in a fair share of the 400 rounds, so that neither set of checks
    // passes by hardly running.
    EXPECT_GT(angel, 100);
    EXPECT_GT(demon, 100);
    // With 11 of its 12 sectors marked, the demon wheel readily reaches the limit of three spins.
    EXPECT_EQ(longest, 3);
}

TEST(HeavenHellMachine, AWheelWithoutMarksSpinsOnce) {
    std::string text = FIXTURE;
    // Must match the fixture's text exactly; if it is not found, the replace throws instead of
    // testing an unchanged model.
    const std::string from = "\"angelMarks\": 4";
    text.replace(text.find(from), from.size(), "\"angelMarks\": 0");
    const std::unique_ptr<Machine> machine = MachineCatalog::Create(MachineModel::Parse(text, "heavenhell.json"));
    for (uint64_t seed = 1; seed <= 100; ++seed) {
        Random random(seed);
        const SpinOutput trigger = machine->Spin(SpinInput{20, "", Feature::Bonus}, random);
        const json result = json::parse(machine->Spin(SpinInput{20, trigger.state, std::nullopt}, random).resultJson);
        // The demon wheel still has its 11 marks in this model and may spin again, so it is left
        // out.
        if (result["bonusType"] == 0) {
            EXPECT_EQ(result["bonusSequence"].size(), 1u);
        }
    }
}

TEST(HeavenHellMachine, ModelErrorsNameTheField) {
    // Twelve marks on a twelve-sector wheel are refused while eleven are accepted, so at least one
    // sector stays unmarked. The angelCosts row drops the first prize, leaving eleven for twelve
    // sectors.
    ExpectRefused(FIXTURE, "heavenhell.json",
                  {
                      {"\"demonMarks\": 11", "\"demonMarks\": 12", "features.demonMarks"},
                      {"\"maxWheelSpins\": 3", "\"maxWheelSpins\": 0", "features.maxWheelSpins"},
                      {"\"angelCosts\": [1, 2, 3,", "\"angelCosts\": [2, 3,", "features.angelCosts"},
                      {"\"spreadCount\": 2", "\"spreadCount\": 0", "features.spreadCount"},
                  });
}

// Passed to MachinePlayer and applied to the loaded model, whose wheel is held to at most 10 spins
// instead of the fixture's 3. Answers from other modes need no check here.
void CheckHeavenHell(const json& result, const json&) {
    if (result["currMode"] == "BONUS") {
        CheckWheel(result, result["appliedBet"].get<int>(), 10);
        EXPECT_TRUE(result["bonusType"].is_number_integer());
    }
}

TEST(HeavenHellMachine, RandomAndForcedPlayKeepsEveryAnswerConsistent) {
    MachinePlayer player(LoadedMachine("HEAVENHELL"), 23, CheckHeavenHell);
    const std::vector<Feature>& features = FeaturesOf("HEAVENHELL");
    for (int round = 0; round < 3000 && !testing::Test::HasFatalFailure(); ++round) {
        const std::optional<Feature> forced =
            round % 10 == 0 ? std::optional(features[static_cast<size_t>(round / 10) % features.size()]) : std::nullopt;
        const json result = player.Spin(200, forced);
        if (forced == Feature::Bonus) {
            EXPECT_TRUE(result["nextModes"]["bonus"].get<bool>());
        }
        if (forced == Feature::WildSpread) {
            // Fatal because the next spin is read as a free spin; without one awarded, its centre
            // reel would prove nothing.
            ASSERT_GT(result["nextModes"]["fsCnt"].get<int>(), 0);
            const json first = player.Spin(200);
            // The forced wild has to appear on the centre reel, index 2, of the first free spin,
            // since that is the reel that sets off the spread.
            const json& centre = first["view"]["view"][2];
            EXPECT_TRUE(std::find(centre.begin(), centre.end(), WILD_ICON) != centre.end());
        }
        player.PlayOut(200);
    }
}

TEST(HeavenHellMachine, APendingWheelIsPlayedAfterARestart) {
    MachinePlayer player(LoadedMachine("HEAVENHELL"), 29, CheckHeavenHell);
    player.Spin(1000, Feature::Bonus);
    const SpinOutput resumed = SpinAfterRestart("HEAVENHELL", player.State(), 100, 3);
    const json result = json::parse(resumed.resultJson);
    EXPECT_EQ(result["currMode"], "BONUS");
    EXPECT_EQ(result["appliedBet"], 1000);
    // Prizes are multiplied by 1000, the bet carried in the state, and not by the 100 passed after
    // the restart.
    CheckWheel(result, 1000, 10);
}

}  // namespace
