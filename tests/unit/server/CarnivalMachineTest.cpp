/*
 * Checks the carnival machine at three levels. A small hand-written model makes single stops and
 * the mask game computable by hand; broken copies of that model must be refused; and the loaded
 * CARNIVAL model is played for thousands of rounds with a check run on its answers. The mask game
 * takes two spins: the first returns a state string, and the second plays the game from that
 * state. ClientTally replays the resulting sequence independently, so the server's win is compared
 * with a second calculation.
 */
#include "server/math/carnival/CarnivalMachine.h"
#include "tests/unit/server/MachinePlayer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <set>

using namespace slotserver::math;
using namespace slotserver::math::testing_support;

namespace {

// Two lines over rows 0 and 1; 55 and 77 on reels 0, 2 and 4, wilds on reels 1 and 3.
constexpr const char* FIXTURE = R"({
  "type": "CARNIVAL", "rows": [4, 4, 4, 4, 4], "bets": [2, 20],
  "lines": [[0, 0, 0, 0, 0], [1, 1, 1, 1, 1]],
  "pays": {"1": [0, 0, 10, 20, 50], "2": [0, 0, 5, 10, 25], "3": [0, 0, 2, 4, 8], "4": [0, 0, 1, 2, 4],
           "55": [0, 0, 10], "77": [0, 0, 0], "99": [0, 0, 0, 0, 0]},
  "reels": {
    "STANDARD": [[1, 1, 3, 4, 55, 4, 77, 3], [1, 1, 3, 4, 99, 4, 2, 3], [1, 1, 3, 4, 55, 4, 77, 3],
                 [1, 1, 3, 4, 99, 4, 2, 3], [1, 1, 3, 4, 55, 4, 77, 3]],
    "FREESPINS": [[2, 1, 3, 4, 55, 4, 3, 3], [1, 99, 3, 4, 99, 4, 2, 3], [2, 1, 3, 4, 55, 4, 3, 3],
                  [1, 99, 3, 4, 99, 4, 2, 3], [2, 1, 3, 4, 55, 4, 3, 3]]},
  "features": {"freeSpinIcons": 3, "bonusIcons": 3, "masks": [1, 2, 2], "maskCosts": [1, 2, 3, 4, 5],
               "startTaps": 2, "bigWinFactor": 2}
})";

// Builds the machine on first use and shares it between tests, which works because it is handed
// out as const. The unchecked downcast relies on the fixture's type staying CARNIVAL.
const CarnivalMachine& Fixture() {
    static const std::unique_ptr<Machine> machine =
        MachineCatalog::Create(MachineModel::Parse(FIXTURE, "carnival.json"));
    return static_cast<const CarnivalMachine&>(*machine);
}

TEST(CarnivalMachine, HandBuiltStopsPayTheirLinesAndWildsTakeTheCharactersOnlyInFreeSpins) {
    // Offsets say where each strip starts in the window. In the second case reel 1 starts at 3 and
    // shows 4, 99, 4, 2: the top line reads 1, 4, 1, 1, 1 and pays 10 for three from the right,
    // and the next line has the wild completing five for 50. In the case with wilds off the lines,
    // row 0 reads 2, 3, 2, 3, 2; once the 2s act as wilds it pays 8 as five 3s, and row 1 pays 4
    // the same way.
    const struct {
        const char* name;
        const char* mode;
        ForcedStops::Offsets offsets;
        int64_t totalCoef;
        bool multiplied;
        int freeSpins;
        int bonusIcons;
    } cases[] = {
        {"five of a kind on both lines", "STANDARD", {0, 0, 0, 0, 0}, 100, false, 0, 0},
        {"a standard wild leaves the characters alone", "STANDARD", {0, 3, 0, 0, 0}, 10 + 50, false, 0, 0},
        {"three free-spin icons beside three bonus icons", "STANDARD", {3, 2, 3, 2, 3}, 0, false, 10, 3},
        {"three bonus icons", "STANDARD", {5, 2, 5, 2, 5}, 0, false, 0, 3},
        {"free-spin wilds turn the characters, which pay nothing alone", "FREESPINS", {1, 1, 1, 1, 1}, 8, true, 10, 0},
        {"a wild off the lines still turns them", "FREESPINS", {0, 2, 0, 2, 0}, 8 + 4, true, 0, 0},
        {"no wild, no turn", "FREESPINS", {0, 5, 0, 5, 0}, 0, false, 0, 0},
    };
    for (const auto& c : cases) {
        CarnivalOutcome outcome;
        Random unused(0);
        Fixture().Evaluate(c.mode, c.offsets, 20, unused, outcome);
        EXPECT_EQ(outcome.wins.totalCoef, c.totalCoef) << c.name;
        // A bet of 20 over two lines stakes 10 a line, so a total coefficient of 60 wins 600.
        EXPECT_EQ(outcome.win, c.totalCoef * 10) << c.name;
        EXPECT_EQ(outcome.special, c.multiplied) << c.name;
        EXPECT_EQ(outcome.freeSpinsAwarded, c.freeSpins) << c.name;
        EXPECT_EQ(outcome.view.bonusIcons, c.bonusIcons) << c.name;
        // The scan runs just for cases that expect the turn, since standard spins may keep their
        // characters beside a wild.
        for (int reel = 0; reel < 5 && c.multiplied; ++reel) {
            for (int row = 0; row < 4; ++row) {
                EXPECT_NE(outcome.view.At(reel, row), 1) << c.name << ": a character left after the turn";
                EXPECT_NE(outcome.view.At(reel, row), 2) << c.name << ": a character left after the turn";
            }
        }
    }
}

// The client's mask game: taps start at the model's count; a moretta (1) or
// bauta (2) enters the tray's left place, pushing the left one right; a tray
// of one of each wins a tap. Each tap adds its button's points times the bet.
int64_t ClientTally(const json& result, int bet, int startTaps, int& pairs) {
    const json& masks = result.at("bonusCards").at("array");
    const json& costs = result.at("bonusCardsCost").at("array");
    int taps = startTaps;
    int left = -1;
    int right = -1;
    int64_t total = 0;
    pairs = 0;
    std::set<int> revealed;
    for (const json& entry : result.at("bonusSequence")) {
        const int button = entry.get<int>();
        EXPECT_GT(taps, 0) << "a reveal without a tap left";
        // Buttons index both the mask and the cost arrays, and a repeated one would count its
        // points twice.
        EXPECT_TRUE(revealed.insert(button).second) << "button " << button << " revealed twice";
        --taps;
        total += costs.at(static_cast<size_t>(button)).get<int64_t>() * bet;
        const int mask = masks.at(static_cast<size_t>(button)).get<int>();
        EXPECT_TRUE(mask >= 0 && mask <= 2);
        if (mask == 0) {
            continue;
        }
        // The tray is not emptied after a pair, so masks 1, 2, 1 win two taps: the tray holds 2
        // and 1 after the second mask, then 1 and 2 after the third. Masks 2, 2 add up to 4 and
        // win none. Unmasked buttons skip this step and leave the tray as it was.
        right = left;
        left = mask;
        if (left + right == 3 && left != right && right > 0) {
            ++taps;
            ++pairs;
        }
    }
    // The sequence has to spend its taps exactly: stopping early would leave the client waiting
    // for a reveal, and running on would trip the check at the top of the loop.
    EXPECT_EQ(taps, 0) << "taps left when the sequence ended";
    return total;
}

TEST(CarnivalMachine, MaskGamesPayWhatTheClientTalliesWithPairsWinningTaps) {
    int pairsSeen = 0;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        Random random(seed);
        const SpinOutput trigger = Fixture().Spin(SpinInput{20, "", Feature::Bonus}, random);
        ASSERT_EQ(trigger.nextMode, "BONUS");
        // The second spin asks for a bet of 2, yet the tally below uses 20: a pending game is paid
        // at the bet that triggered it, which must therefore travel in the state.
        const SpinOutput bonus = Fixture().Spin(SpinInput{2, trigger.state, std::nullopt}, random);
        const json result = json::parse(bonus.resultJson);
        ASSERT_EQ(result["currMode"], "BONUS");
        EXPECT_FALSE(bonus.chargesBet);
        EXPECT_EQ(result["bonusCards"]["array"].size(), 5u);
        int pairs = 0;
        EXPECT_EQ(ClientTally(result, 20, 2, pairs), bonus.win);
        EXPECT_EQ(result["bonusWin"], bonus.win);
        pairsSeen += pairs;
    }
    // Without a single pair in 300 seeds the tap-winning rule would have gone untested.
    EXPECT_GT(pairsSeen, 0);
}

TEST(CarnivalMachine, ModelErrorsNameTheField) {
    // Each row gives a fragment of the fixture, its faulty replacement and the text expected in
    // the error. The fragments must match the fixture's spelling, so editing one means editing the
    // other. With five buttons and three masks, two starting taps are accepted and three are
    // refused.
    ExpectRefused(FIXTURE, "carnival.json",
                  {
                      {"\"startTaps\": 2", "\"startTaps\": 3", "features.masks: pairs could win more taps"},
                      {"\"maskCosts\": [1, 2, 3, 4, 5]", "\"maskCosts\": [1, 2, 3, 4]", "features.maskCosts"},
                      {"\"masks\": [1, 2, 2]", "\"masks\": [1, 2]", "features.masks"},
                  });
}

// Handed to MachinePlayer as the machine's own check. It needs the previous answer as well,
// because a mask game has no reels of its own and repeats the view before it.
void CheckCarnival(const json& result, const json& previous) {
    if (result["currMode"] == "FREESPINS") {
        const json& view = result["view"]["view"];
        bool wild = false;
        bool character = false;
        for (const json& reel : view) {
            for (const json& icon : reel) {
                wild = wild || icon == WILD_ICON;
                character = character || icon == 1 || icon == 2;
            }
        }
        EXPECT_FALSE(wild && character) << "a character beside a wild in free spins";
    }
    if (result["currMode"] == "BONUS") {
        EXPECT_EQ(result["view"], previous["view"]) << "the mask game shows the view that started it";
        int pairs = 0;
        // The loaded model starts with 3 taps, unlike the fixture's 2; the number here has to
        // follow the model.
        EXPECT_EQ(ClientTally(result, result["appliedBet"].get<int>(), 3, pairs), result["win"].get<int64_t>());
    }
}

TEST(CarnivalMachine, RandomAndForcedPlayKeepsEveryAnswerConsistent) {
    MachinePlayer player(LoadedMachine("CARNIVAL"), 17, CheckCarnival);
    // A fatal assertion ends just the function it stands in, so the loop tests for one itself and
    // stops at the first broken answer.
    for (int round = 0; round < 3000 && !testing::Test::HasFatalFailure(); ++round) {
        const std::vector<Feature>& features = FeaturesOf("CARNIVAL");
        // Every tenth round forces a feature, cycling through the list: round 0 takes the first,
        // round 10 the second, and so on; the other rounds are left to chance.
        const std::optional<Feature> forced =
            round % 10 == 0 ? std::optional(features[static_cast<size_t>(round / 10) % features.size()]) : std::nullopt;
        const json result = player.Spin(200, forced);
        if (forced == Feature::Bonus) {
            EXPECT_TRUE(result["nextModes"]["bonus"].get<bool>());
        }
        if (forced == Feature::FreeSpins || forced == Feature::WildMultiply) {
            EXPECT_GT(result["nextModes"]["fsCnt"].get<int>(), 0);
        }
        if (forced == Feature::WildMultiply) {
            // The forced wild belongs to the first free spin, not to the round that awards it, so
            // one more spin is needed before looking.
            const json first = player.Spin(200);
            EXPECT_TRUE(first["view"].dump().find("99") != std::string::npos) << "no wild in the forced free spin";
        }
        player.PlayOut(200);
    }
}

// The stored state is all a spin needs: a freshly loaded machine plays the
// pending mask game the first one left.
TEST(CarnivalMachine, APendingMaskGameIsPlayedAfterARestart) {
    MachinePlayer player(LoadedMachine("CARNIVAL"), 21, CheckCarnival);
    player.Spin(500, Feature::Bonus);
    // Passes 100 although the game was triggered at 500; the answer must report 500, taken from
    // the stored state.
    const SpinOutput resumed = SpinAfterRestart("CARNIVAL", player.State(), 100, 3);
    const json result = json::parse(resumed.resultJson);
    EXPECT_EQ(result["currMode"], "BONUS");
    EXPECT_EQ(result["appliedBet"], 500);
    EXPECT_EQ(result["view"], player.Previous()["view"]);
    EXPECT_FALSE(resumed.chargesBet);
}

}  // namespace
