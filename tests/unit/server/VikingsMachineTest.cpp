/*
 * Tests a five-reel slot machine in two ways. A small hand-written model with two lines makes
 * exact wins and board results computable by hand, while the loaded machine is played at random
 * with CheckVikings examining each result against the one before it. State travels between spins
 * as an opaque string plus the nextModes part of the result, so the checks compare what one spin
 * announced with what the following spin did. The last tests cover rejected models, resuming from
 * a stored state, damaged states and the slot record.
 */
#include "server/math/vikings/VikingsMachine.h"
#include "tests/unit/server/MachinePlayer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <bit>
#include <memory>
#include <set>

using namespace slotserver::math;
using namespace slotserver::math::testing_support;

namespace {

// Two lines over rows 0 and 1 of reels of 3, 4, 4, 4 and 3 rows; 77 on the centre reel only.
constexpr const char* FIXTURE = R"({
  "type": "VIKINGS", "rows": [3, 4, 4, 4, 3], "field": [3, 4, 4, 4, 3], "bets": [2, 20],
  "lines": [[0, 0, 0, 0, 0], [1, 1, 1, 1, 1]],
  "pays": {"1": [0, 0, 10, 20, 50], "2": [0, 0, 5, 10, 25], "3": [0, 0, 2, 4, 8],
           "55": [0, 0, 10, 15, 20], "77": [3, 8], "99": [0, 0, 0, 0, 0]},
  "reels": {
    "STANDARD": [[1, 2, 3, 55, 3, 2], [1, 2, 3, 2, 99, 3, 2], [1, 2, 3, 77, 2, 3, 55], [1, 2, 3, 2, 99, 3, 2],
                 [1, 2, 3, 55, 3, 2]],
    "FREESPINS": [[1, 2, 3, 55, 3, 2], [1, 2, 3, 2, 99, 3, 2], [1, 2, 3, 3, 2, 3, 55], [1, 2, 3, 2, 99, 3, 2],
                  [1, 2, 3, 55, 3, 2]],
    "RESPINS": [[2, 3, 3], [2, 3, 1, 3], [3, 2, 3, 2], [2, 3, 2, 3], [3, 2, 3]]},
  "features": {"freeSpinIcons": 3, "stickyIcon": 1, "respinIcons": 3, "boardRows": [1, 2], "boardNumbers": 4,
               "bonusTaps": 2, "bigWinFactor": 2}
})";

// Built on the first call and shared by the tests that use it. The downcast is unchecked, so the
// model's type must stay one for which the catalog creates a VikingsMachine.
const VikingsMachine& Fixture() {
    static const std::unique_ptr<Machine> machine =
        MachineCatalog::Create(MachineModel::Parse(FIXTURE, "vikings.json"));
    return static_cast<const VikingsMachine&>(*machine);
}

// Turns (reel, row) pairs into the bit mask form in which held cells are passed to Evaluate and
// returned by StickyCells. An empty list gives 0, meaning nothing is held.
uint64_t Cells(std::initializer_list<std::pair<int, int>> cells) {
    uint64_t mask = 0;
    for (const auto& [reel, row] : cells) {
        // The 1ULL keeps the shift in 64 bits; a plain int would overflow for high cell indexes.
        mask |= 1ULL << View::Cell(reel, row);
    }
    return mask;
}

// In the first case row 0 is five 1s (50) and row 1 five 2s (25), giving 75. In the third, offsets
// 1, 2, 0, 1, 0 put 3, 1, 3, 3, 3 on row 0: the 1 on the second reel stops the run from the left,
// but the three 3s ending at the right edge still pay 2. Row 1 reads 3, 1, 2, 1, 2 and pays
// nothing.
TEST(VikingsMachine, HandBuiltStopsPayTheirLinesWithTheStickyIconsHeld) {
    // The sticky mask holds the cells forced to icon 1 before the evaluation; stickyAfter is the
    // mask expected from the resulting view, including icons that the strips brought in.
    const struct {
        const char* name;
        const char* mode;
        ForcedStops::Offsets offsets;
        uint64_t sticky;
        int64_t totalCoef;
        uint64_t stickyAfter;
    } cases[] = {
        {"five of a kind on both lines",
         "STANDARD",
         {0, 0, 0, 0, 0},
         0,
         75,
         Cells({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}})},
        {"held icons stay and a new one joins them",
         "RESPINS",
         {0, 0, 0, 0, 0},
         Cells({{0, 0}, {2, 1}}),
         0,
         Cells({{0, 0}, {1, 2}, {2, 1}})},
        {"held icons break a run of threes from the left only",
         "RESPINS",
         {1, 2, 0, 1, 0},
         Cells({{1, 1}, {3, 1}}),
         2,
         Cells({{1, 0}, {1, 1}, {3, 1}})},
    };
    for (const auto& c : cases) {
        VikingsOutcome outcome;
        Fixture().Evaluate(c.mode, c.offsets, c.sticky, 20, outcome);
        EXPECT_EQ(outcome.wins.totalCoef, c.totalCoef) << c.name;
        // A bet of 20 over two lines stakes 10 on each, so a coefficient of 75 wins 750.
        EXPECT_EQ(outcome.win, c.totalCoef * 10) << c.name;
        EXPECT_EQ(Fixture().StickyCells(outcome.view), c.stickyAfter) << c.name;
    }
}

// The Vikings client's next mode: bonus game, then respins, then free spins.
std::string VikingsNextMode(const json& next) {
    // The order matters because several features can be pending at once: free spins still counted
    // in fsCnt wait until the board game and the respins are over.
    if (next.at("bonus").get<bool>()) {
        return "BONUS";
    }
    if (next.at("rsMode").get<bool>()) {
        return "RESPINS";
    }
    return next.at("fsCnt").get<int>() > 0 ? "FREESPINS" : "STANDARD";
}

int CountIcon(const json& view, int icon) {
    int count = 0;
    for (const json& reel : view) {
        for (const json& cell : reel) {
            count += cell == icon ? 1 : 0;
        }
    }
    return count;
}

// The client's board: a row wins when every number on it was revealed; the
// win is the sum of the winning rows' coefficients times the bet.
void CheckBoard(const json& result, const std::vector<int>& coefficients, int bet) {
    const json& rows = result.at("bonusField").at("list");
    const std::vector<int> sequence = result.at("bonusSequence");
    // The set drops duplicates, so a size smaller than the sequence's exposes a number revealed
    // twice.
    const std::set<int> revealed(sequence.begin(), sequence.end());
    EXPECT_EQ(revealed.size(), sequence.size()) << "a number revealed twice";
    EXPECT_LE(sequence.size(), 10u) << "more taps than shields";
    std::vector<int> winning;
    for (size_t row = 0; row < rows.size(); ++row) {
        // Starts true and is cleared by the first unrevealed number, so a row with no numbers
        // would count as complete.
        bool complete = true;
        for (const json& number : rows[row].at("array")) {
            complete = complete && revealed.contains(number.get<int>());
        }
        if (complete) {
            winning.push_back(static_cast<int>(row));
        }
    }
    // Row indexes are collected in ascending order, and the reported list must match in order as
    // well as content.
    EXPECT_EQ(result.at("bonusResults").get<std::vector<int>>(), winning);
    int64_t multiplier = 0;
    for (const int row : winning) {
        // Coefficients are indexed by board row, so at() throws if a winning row has none. With
        // {3, 8} and a bet of 20, completing row 1 alone gives 8 * 20 = 160.
        multiplier += coefficients.at(static_cast<size_t>(row));
    }
    EXPECT_EQ(result.at("bonusWin").get<int64_t>(), multiplier * bet);
    EXPECT_GT(result.at("bonusWin").get<int64_t>(), 0) << "the client takes a result as a bonus game by its win";
}

// The ship moves one position on a standard spin that shows a 77 and starts
// the board game at 8; sticky views hold the sticky icon where the view does.
void CheckVikings(const json& result, const json& previous) {
    const json& next = result.at("nextModes");
    const int ship = result.at("shipPos").get<int>();
    const int nextShip = next.at("shipPos").get<int>();
    // A failed ASSERT only returns from this function; the caller has to look for the fatal
    // failure itself to stop playing.
    ASSERT_TRUE(ship >= 0 && ship <= 8 && nextShip >= 0 && nextShip <= 8);
    // Previous is null when there is no earlier result. Outside standard spins the ship must start
    // exactly where the preceding result left it.
    if (!previous.is_null() && result["currMode"] != "STANDARD") {
        EXPECT_EQ(ship, previous["nextModes"]["shipPos"].get<int>());
    }
    const std::string mode = result["currMode"];
    if (mode == "BONUS") {
        // The board game is played with the ship at 8 and sends it back to 0, ready for another
        // voyage.
        EXPECT_EQ(ship, 8);
        EXPECT_EQ(nextShip, 0);
        CheckBoard(result, LoadedMachine("VIKINGS").Model().pays.at(BONUS_ICON), result["appliedBet"].get<int>());
    } else if (mode == "STANDARD") {
        // One step is taken however many 77s show. From 7 a single 77 brings the ship to 8, and
        // the bonus flag must then be set.
        const bool shows = CountIcon(result["view"]["view"], BONUS_ICON) > 0;
        EXPECT_EQ(nextShip, shows ? ship + 1 : ship);
        EXPECT_EQ(next["bonus"].get<bool>(), nextShip == 8);
    } else {
        EXPECT_EQ(nextShip, ship) << "the ship moves on standard spins only";
    }
    const json& sticky = next.at("stickyView").at("view");
    const json& view = result.at("view").at("view");
    const bool respins = next.at("rsMode").get<bool>();
    for (size_t reel = 0; reel < view.size(); ++reel) {
        ASSERT_EQ(sticky[reel].size(), view[reel].size());
        for (size_t row = 0; row < view[reel].size(); ++row) {
            // Icon 1 is held only when respins follow; otherwise the sticky view must be zero in
            // every cell, even where the view shows a 1.
            const bool held = view[reel][row] == 1 && respins;
            EXPECT_EQ(sticky[reel][row].get<int>(), held ? 1 : 0);
        }
    }
    if (mode == "RESPINS") {
        // A respin is always judged against its predecessor, so previous must not be null here.
        const json& before = previous["nextModes"]["stickyView"]["view"];
        for (size_t reel = 0; reel < view.size(); ++reel) {
            for (size_t row = 0; row < view[reel].size(); ++row) {
                if (before[reel][row] == 1) {
                    EXPECT_EQ(view[reel][row], 1) << "a sticky icon left its cell";
                }
            }
        }
        // With 4 icons held, a view showing 5 earns another respin, while one still showing 4 ends
        // them and sets rsFinished.
        EXPECT_EQ(respins, CountIcon(view, 1) > CountIcon(before, 1)) << "respins go on while one joins";
        EXPECT_EQ(next["rsFinished"].get<bool>(), !respins);
    } else if (mode != "BONUS") {
        // Standard and free spins alike start respins at four icons on the loaded machine; the
        // fixture's own threshold is 3.
        EXPECT_EQ(respins, CountIcon(view, 1) >= 4);
    }
}

// The seed fixes the random sequence, so a failing run can be repeated.
MachinePlayer VikingsPlayer(uint64_t seed) {
    return MachinePlayer(LoadedMachine("VIKINGS"), seed, CheckVikings, VikingsNextMode);
}

TEST(VikingsMachine, RandomAndForcedPlayKeepsShipRespinsAndBoardConsistent) {
    MachinePlayer player = VikingsPlayer(31);
    const std::vector<Feature>& features = FeaturesOf("VIKINGS");
    int boards = 0;
    int respins = 0;
    // Stops at the first fatal failure, since later rounds would build on a result already found
    // inconsistent.
    for (int round = 0; round < 3000 && !testing::Test::HasFatalFailure(); ++round) {
        // Every tenth round forces a feature, taking them in turn: round 0 uses the first, round
        // 10 the second, wrapping at the end of the list.
        const std::optional<Feature> forced =
            round % 10 == 0 ? std::optional(features[static_cast<size_t>(round / 10) % features.size()]) : std::nullopt;
        const json result = player.Spin(200, forced);
        const json& next = result["nextModes"];
        // An empty optional compares unequal to any feature, so unforced rounds skip these checks.
        if (forced == Feature::Bonus) {
            EXPECT_TRUE(next["bonus"].get<bool>());
        }
        if (forced == Feature::Respin) {
            EXPECT_TRUE(next["rsMode"].get<bool>());
        }
        if (forced == Feature::ShipTurn) {
            EXPECT_NE(result["shipPos"], next["shipPos"]);
        }
        // Counted from the round's opening spin only, before PlayOut; triggers that occur during
        // PlayOut are not included.
        boards += next["bonus"].get<bool>() ? 1 : 0;
        respins += next["rsMode"].get<bool>() ? 1 : 0;
        player.PlayOut(200);
    }
    // These minimums keep the test from passing without having reached the board game and the
    // respins often enough.
    EXPECT_GT(boards, 30);
    EXPECT_GT(respins, 30);
}

TEST(VikingsMachine, BoardGamesPayTheirCompletedRowsAndNeverNothing) {
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        Random random(seed);
        // The forced spin's state is fed into the next spin, which plays the board; both draw from
        // the same generator.
        const SpinOutput trigger = Fixture().Spin(SpinInput{20, "", Feature::Bonus}, random);
        ASSERT_EQ(trigger.nextMode, "BONUS");
        // This spin asks for a bet of 2, yet the board is checked at 20 below: the win follows the
        // bet that triggered it.
        const json result = json::parse(Fixture().Spin(SpinInput{2, trigger.state, std::nullopt}, random).resultJson);
        ASSERT_EQ(result["currMode"], "BONUS");
        EXPECT_EQ(result["bonusSequence"].size(), 2u);
        // Row 1 has two numbers, as the second entry of boardRows says, and two taps match
        // bonusTaps.
        EXPECT_EQ(result["bonusField"]["list"][1]["array"].size(), 2u);
        CheckBoard(result, {3, 8}, 20);
    }
}

TEST(VikingsMachine, ModelErrorsNameTheField) {
    // Each entry gives a piece of the fixture, its replacement and the text expected in the error.
    // Five taps exceed the four board numbers, and rows of 3 and 4 cannot be completed with two
    // taps. The first string must match the fixture's spelling and spacing exactly.
    ExpectRefused(FIXTURE, "vikings.json",
                  {
                      {"\"77\": [3, 8]", "\"77\": [3]", "pays.77"},
                      {"\"bonusTaps\": 2", "\"bonusTaps\": 5", "features.bonusTaps"},
                      {"\"boardRows\": [1, 2]", "\"boardRows\": [3, 4]", "no row can win"},
                      {"\"field\": [3, 4, 4, 4, 3]", "\"field\": []", "field"},
                  });
}

// The stored state is all a spin needs: a freshly loaded machine goes on with
// the respins and their sticky icons, and keeps the ship where it stood.
TEST(VikingsMachine, RespinsAndTheShipCarryOnAfterARestart) {
    MachinePlayer player = VikingsPlayer(37);
    // Moves the ship before the respins are triggered, so its position is part of what the stored
    // state has to carry.
    player.Spin(500, Feature::ShipTurn);
    player.PlayOut(500);
    // No PlayOut follows, which leaves the respins pending in the state handed to the restarted
    // machine.
    const json trigger = player.Spin(500, Feature::Respin);
    const SpinOutput resumed = SpinAfterRestart("VIKINGS", player.State(), 100, 4);
    const json result = json::parse(resumed.resultJson);
    EXPECT_EQ(result["currMode"], "RESPINS");
    // The resumed respin keeps the triggering bet of 500, not the 100 passed with it, and is not
    // charged.
    EXPECT_EQ(result["appliedBet"], 500);
    EXPECT_FALSE(resumed.chargesBet);
    EXPECT_EQ(result["shipPos"], trigger["nextModes"]["shipPos"]);
    // Passing the trigger as the previous result also checks that the held icons kept their cells
    // across the restart.
    CheckVikings(result, trigger);
}

// A stored state that does not fit the machine costs the features it held and
// nothing else: the next spin is a standard one.
TEST(VikingsMachine, ADamagedStateGivesAStandardSpin) {
    MachinePlayer player = VikingsPlayer(41);
    player.Spin(500, Feature::Respin);
    const json held = json::parse(player.State());
    // Bit 63 lies outside the cells of the field, 9 and -1 sit just beyond the ship's range of 0
    // to 8, and the bet has the wrong type.
    for (const auto& [member, value] : std::vector<std::pair<std::string, json>>{
             {"sticky", json(1ULL << 63)}, {"ship", json(9)}, {"ship", json(-1)}, {"bet", json("x")}}) {
        // A fresh copy each time leaves exactly one member wrong, so a failure points at that
        // member.
        json damaged = held;
        damaged[member] = value;
        Random random(1);
        const SpinOutput output = LoadedMachine("VIKINGS").Spin(SpinInput{100, damaged.dump(), std::nullopt}, random);
        EXPECT_EQ(output.currMode, "STANDARD") << member << " " << value;
        EXPECT_TRUE(output.chargesBet) << member << " " << value;
    }
}

TEST(VikingsMachine, SlotRecordGivesTheFieldOfRowsPerReel) {
    const json dto = json::parse(LoadedMachine("VIKINGS").SlotDtoJson(1, "Vikings"));
    EXPECT_EQ(dto["field"], json({3, 4, 4, 4, 3}));
    // The keys of the reels map carry the machine's name before the mode, unlike the plain mode
    // names in the model.
    EXPECT_TRUE(dto["reelsMap"].contains("VIKINGS_RESPINS"));
    EXPECT_EQ(dto["pays"]["55"], json({0, 0, 10, 15, 20}));
}

}  // namespace
