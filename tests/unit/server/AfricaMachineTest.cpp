/*
 * Plays the Africa machine with fixed seeds and recomputes its answers by the client's rules. An
 * Account wraps a MachinePlayer, which hands a result and the one before it to Check; Check then
 * picks the tests that suit the mode of the spin. Counters for free spins and respins are compared
 * with the previous answer, so the spins of one account must be played in sequence. Further tests
 * cover forced features, bets, unreadable state, repeatability and the records sent to the client.
 */
#include "tests/unit/server/MachinePlayer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <string>

using namespace slotserver::math;
using namespace slotserver::math::testing_support;

namespace {

const Machine& Africa() { return LoadedMachine("AFRICA"); }

// The client's tally of the card game: one tap per reveal, starting with
// three; coin cards add value times bet, tap cards add taps, multiplier cards
// multiply. Fails when the sequence outlasts the taps or leaves taps unused.
int64_t ClientTally(const json& result, int bet) {
    const json& cards = result.at("bonusCards").at("array");
    EXPECT_EQ(cards.size(), 12u);
    int taps = 3;
    int64_t collected = 0;
    int64_t multiplier = 1;
    std::set<int> revealed;
    // For example, at bet 200 the cards 32, 5, 52, 10, 3 leave 4, 3, 2, 1 and 0 taps. They collect
    // 18 times 200, which is 3600, and the multiplier of 2 makes it 7200.
    for (const json& index : result.at("bonusSequence")) {
        EXPECT_GT(taps, 0) << "a reveal without a tap left";
        EXPECT_TRUE(revealed.insert(index.get<int>()).second) << "card " << index << " revealed twice";
        const int value = cards.at(index.get<size_t>()).get<int>();
        // The tap is spent before the card takes effect, so a card of 31 gives back just the tap
        // it cost.
        --taps;
        if (value <= 10) {
            collected += static_cast<int64_t>(value) * bet;
        } else if (value >= 31 && value <= 39) {
            taps += value - 30;
        } else if (value >= 51 && value <= 59) {
            multiplier *= value - 50;
        }
    }
    EXPECT_EQ(taps, 0) << "taps left when the sequence ended";
    // Multiplied at the end, so a multiplier card also counts for coins that were revealed before
    // it.
    return collected * multiplier;
}

// Counts scatters anywhere in the view, not along lines. The award table starts at one scatter, so
// three scatters read entry 2, and zero is handled apart because it would give index -1.
int FreeSpinsAwarded(const json& view) {
    int scatters = 0;
    for (const json& reel : view) {
        for (const json& icon : reel) {
            scatters += icon.get<int>() == SCATTER_ICON ? 1 : 0;
        }
    }
    const std::vector<int>& awards = Africa().Model().pays.at(SCATTER_ICON);
    return scatters == 0 ? 0 : awards[static_cast<size_t>(scatters - 1)];
}

// Plays spins of one account and checks every answer against what the client
// will make of it.
// Plays spins of one account and checks every answer against what the Africa
// client makes of it, beyond the checks every machine gets.
class Account {
public:
    // The callback captures this, so an Account has to stay where it was constructed and must not
    // be copied or moved.
    explicit Account(uint64_t seed)
        : _player(
              Africa(), seed, [this](const json& result, const json& previous) { Check(result, previous); },
              CommonNextMode) {}

    json Spin(int bet, std::optional<Feature> forced = std::nullopt) { return _player.Spin(bet, forced); }
    // Spins until the features of the last standard spin have played out.
    void PlayOut(int bet) { _player.PlayOut(bet); }
    const std::string& State() const { return _player.State(); }
    // Indexed by the number of respins a walk starts with, 1 or 2; entry 0 stays unused.
    int respinWalks[3] = {0, 0, 0};

private:
    void Check(const json& result, const json& previous) {
        const std::string mode = result.at("currMode");
        const json& next = result.at("nextModes");
        // The reveal sequence must be there in the card game and absent in the other modes.
        EXPECT_EQ(result.contains("bonusSequence"), mode == "BONUS");
        if (mode == "BONUS") {
            EXPECT_EQ(ClientTally(result, result.at("appliedBet").get<int>()), result.at("win").get<int64_t>());
        } else {
            CheckLineWins(result);
        }
        if (mode == "FREESPINS") {
            // The spin itself uses up one, and its scatters may add more: 5 left before and 3
            // awarded now make 7.
            EXPECT_EQ(next.at("fsCnt").get<int>(),
                      previous["nextModes"]["fsCnt"].get<int>() - 1 + FreeSpinsAwarded(result["view"]["view"]));
        }
        // The start check applies to spins outside the respins. During a walk rsCnt can still be
        // above zero, and treating that as a new start would count the walk twice.
        if (mode == "RESPINS") {
            CheckRespinStep(result, previous);
        } else if (next.at("rsCnt").get<int>() > 0) {
            CheckRespinStart(next);
        }
    }

    static void CheckLineWins(const json& result) {
        int64_t coefficients = 0;
        for (const json& combination : result.at("icons").at("list")) {
            coefficients += combination.at("coef").get<int64_t>();
        }
        // The bet is spread over the 20 lines. Multiplying comes first because the division is
        // between integers: coefficients of 7 at bet 10 give 3, while 10 / 20 alone would already
        // be 0.
        EXPECT_EQ(result.at("win").get<int64_t>(), coefficients * result.at("appliedBet").get<int>() / 20);
    }

    // Entry 1 set: two respins, the cards on the outer reels; entry 0 alone: one.
    void CheckRespinStart(const json& next) {
        const json& holder = next.at("rsHolder");
        const int respins = next.at("rsCnt").get<int>();
        // Guards the index into respinWalks below, as a failed ASSERT leaves this function at
        // once.
        ASSERT_TRUE(respins == 1 || respins == 2);
        EXPECT_EQ(holder[1].is_boolean(), respins == 2);
        EXPECT_EQ(holder[0].is_boolean(), respins == 1);
        // The entry is a boolean for the side of the lion; it is kept so that the next step can
        // tell whether the side changed.
        _lionOnLeft = holder[respins == 2 ? 1 : 0].get<bool>();
        ++respinWalks[respins];
    }

    void CheckRespinStep(const json& result, const json& previous) {
        const json& next = result.at("nextModes");
        const int left = next.at("rsCnt").get<int>();
        EXPECT_EQ(left, previous["nextModes"]["rsCnt"].get<int>() - 1);
        const json& holder = next.at("rsHolder");
        // A walk of two respins passes through here once: entry 1 is cleared and entry 0 takes
        // over with the same side. The last respin, of either walk, goes to the other branch,
        // where both entries are null.
        if (left == 1) {
            EXPECT_TRUE(holder[1].is_null());
            EXPECT_EQ(holder[0], _lionOnLeft) << "the lion changed sides";
        } else {
            EXPECT_TRUE(holder[0].is_null() && holder[1].is_null());
            // Reel 2, row 1 is the middle of a view of five reels with three rows.
            EXPECT_EQ(result["view"]["view"][2][1], WILD_ICON) << "no wild on the centre at the end of the respins";
        }
    }

    MachinePlayer _player;
    bool _lionOnLeft = false;
};

class ForcedFeature : public testing::TestWithParam<Feature> {};

TEST_P(ForcedFeature, TheNextStandardSpinProducesItAndItPlaysToTheEnd) {
    // Forty seeds, because a single one could produce the feature by luck.
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        Account account(seed);
        const json trigger = account.Spin(200, GetParam());
        const json& next = trigger["nextModes"];
        switch (GetParam()) {
            case Feature::FreeSpins:
                EXPECT_GT(next["fsCnt"].get<int>(), 0);
                break;
            case Feature::Respin:
                EXPECT_GT(next["rsCnt"].get<int>(), 0);
                break;
            case Feature::Bonus:
                EXPECT_TRUE(next["bonus"].get<bool>());
                break;
            case Feature::BigWin:
                // A big win has to exceed five times the bet, so more than 1000 here.
                EXPECT_GT(trigger["win"].get<int64_t>(), 5 * 200);
                EXPECT_EQ(CommonNextMode(next), "STANDARD") << "a big win is shown only when play goes on as standard";
                break;
            default:
                FAIL() << "not an Africa feature";
        }
        // Asks for 500 although the trigger was played at 200; the win checks use the bet reported
        // in the result.
        account.PlayOut(500);
        // A failed ASSERT inside a helper ends just that helper, so the loop has to stop itself
        // here.
        if (HasFatalFailure()) {
            return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Features, ForcedFeature,
                         testing::Values(Feature::FreeSpins, Feature::Respin, Feature::Bonus, Feature::BigWin),
                         [](const testing::TestParamInfo<Feature>& info) {
                             std::string name(FeatureName(info.param));
                             // GoogleTest allows just letters, digits and underscores in these
                             // names, so hyphens have to go.
                             std::erase(name, '-');
                             return name;
                         });

// Forcing says that respins come, not which of the two walks. Sixty rounds from a fixed seed must
// show both.
TEST(AfricaMachine, ForcedRespinsWalkFromBothPairsOfReels) {
    Account account(7);
    for (int i = 0; i < 60; ++i) {
        account.Spin(100, Feature::Respin);
        account.PlayOut(100);
    }
    EXPECT_GT(account.respinWalks[2], 0);
    EXPECT_GT(account.respinWalks[1], 0);
}

// The assertions that matter run inside Check for the spins played here; this body supplies the
// volume and stops at the first fatal failure.
TEST(AfricaMachine, RandomPlayKeepsEveryAnswerConsistentWithTheClientsRules) {
    Account account(99);
    for (int round = 0; round < 4000 && !testing::Test::HasFatalFailure(); ++round) {
        account.Spin(1000);
        account.PlayOut(1000);
    }
    EXPECT_GT(account.respinWalks[1] + account.respinWalks[2], 0);
}

TEST(AfricaMachine, AForcedFeatureWaitsForTheNextStandardSpin) {
    Account account(3);
    const json trigger = account.Spin(100, Feature::FreeSpins);
    ASSERT_EQ(CommonNextMode(trigger["nextModes"]), "FREESPINS");
    // The bonus is requested in the middle of the free spins. The spin must remain a free spin and
    // must not leave a card game pending.
    const json freeSpin = account.Spin(100, Feature::Bonus);
    EXPECT_EQ(freeSpin["currMode"], "FREESPINS");
    EXPECT_FALSE(freeSpin["nextModes"]["bonus"].get<bool>());
}

TEST(AfricaMachine, APendingCardGameIsTheNextMode) {
    Account account(8);
    const json trigger = account.Spin(100, Feature::Bonus);
    EXPECT_EQ(CommonNextMode(trigger["nextModes"]), "BONUS");
    account.PlayOut(100);
}

TEST(AfricaMachine, FeatureSpinsKeepTheBetOfTheirTrigger) {
    Account account(5);
    account.Spin(200, Feature::FreeSpins);
    // The state of the last spin carries the bet of 200, which wins over the 1000 asked for now.
    // With an empty state there is no feature to continue, so the asked bet applies.
    const Machine::NextSpin feature = Africa().PlanNextSpin(account.State(), 1000);
    EXPECT_FALSE(feature.standard);
    EXPECT_EQ(feature.bet, 200);
    const Machine::NextSpin fresh = Africa().PlanNextSpin("", 1000);
    EXPECT_TRUE(fresh.standard);
    EXPECT_EQ(fresh.bet, 1000);
}

TEST(AfricaMachine, UnreadableStateGivesAStandardSpin) {
    Random random(1);
    // Text that is not JSON, objects with a single field, and an array: each must fall back to a
    // standard spin that is paid for, without an exception.
    for (const std::string state : {"not json", "{\"bet\": 100}", "{\"respinsLeft\": 7}", "[]"}) {
        const SpinOutput output = Africa().Spin(SpinInput{100, state, std::nullopt}, random);
        EXPECT_EQ(output.currMode, "STANDARD") << state;
        EXPECT_TRUE(output.chargesBet) << state;
    }
}

TEST(AfricaMachine, TheSameSeedGivesTheSameSpins) {
    Random first(77);
    Random second(77);
    for (int i = 0; i < 50; ++i) {
        // Both generators start from the same seed and advance in step, so a draw from another
        // source of randomness would make the results differ.
        ASSERT_EQ(Africa().Spin(SpinInput{100, "", std::nullopt}, first).resultJson,
                  Africa().Spin(SpinInput{100, "", std::nullopt}, second).resultJson);
    }
}

// This result stands in for a last spin when there has been none, so it needs the full shape of a
// real one: five reels of three icons, five offsets and both respin entries. It carries no win,
// card game or balance.
TEST(AfricaMachine, NeverPlayedResultIsACompleteStandardSpinWithoutWin) {
    const json result = json::parse(Africa().NeverPlayedLastSpinJson());
    EXPECT_EQ(result["currMode"], "STANDARD");
    EXPECT_EQ(result["win"], 0);
    EXPECT_TRUE(result["icons"]["list"].empty());
    EXPECT_EQ(CommonNextMode(result["nextModes"]), "STANDARD");
    EXPECT_EQ(result["nextModes"]["rsHolder"].size(), 2u);
    ASSERT_EQ(result["view"]["view"].size(), 5u);
    EXPECT_EQ(result["view"]["view"][0].size(), 3u);
    EXPECT_EQ(result["offsets"].size(), 5u);
    EXPECT_FALSE(result.contains("balance"));
    EXPECT_FALSE(result.contains("bonusSequence"));
}

TEST(AfricaMachine, SlotRecordCarriesEveryReelSetUnderTheClientsKeys) {
    const json dto = json::parse(Africa().SlotDtoJson(0, "Africa"));
    EXPECT_EQ(dto["id"], 0);
    EXPECT_EQ(dto["name"], "Africa");
    EXPECT_EQ(dto["type"], "AFRICA");
    for (const char* key : {"AFRICA_STANDARD", "AFRICA_FREESPINS", "AFRICA_RESPINS", "AFRICA_BONUS"}) {
        EXPECT_TRUE(dto["reelsMap"].contains(key)) << key;
    }
    EXPECT_EQ(dto["reelsMap"]["AFRICA_STANDARD"].size(), 5u);
    EXPECT_EQ(dto["lines"].size(), 20u);
    EXPECT_EQ(dto["bets"][0], Africa().Model().bets.front());
    // JSON object keys are text, so the icon number is looked up as a string.
    EXPECT_TRUE(dto["pays"].contains("55"));
}

}  // namespace
