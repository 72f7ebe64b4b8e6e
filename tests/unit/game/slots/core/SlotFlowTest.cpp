/*
 * Checks the rules that decide what a slot machine may do next, without reels or a server. The
 * decisions come from the mode of the current result, the mode that follows it, and a few flags
 * such as isSpin and activeAutoSpin. Most tests set these fields directly and ask one question.
 * The auto spin tests keep one SlotFlow over several calls, because clicking, entering a feature
 * and AutoSpinDue itself all change what the next call answers.
 */
#include "game/slots/core/SlotFlow.h"

#include <gtest/gtest.h>

namespace {

// Sets canSpin so that a refusal in a test comes from the state that test changes, not from the
// default.
SlotFlow Flow(const char* current, const char* next) {
    SlotFlow flow;
    flow.currentSlotReelName = current;
    flow.futureSlotReelName = next;
    flow.canSpin = true;
    return flow;
}

TEST(SlotFlow, SpinIsRefusedWhileSpinningBeforeABonusGameDuringAnActiveOneOrWhenNotAllowed) {
    EXPECT_TRUE(Flow("STANDARD", "STANDARD").SpinAllowed(false));
    SlotFlow spinning = Flow("STANDARD", "STANDARD");
    spinning.isSpin = true;
    EXPECT_FALSE(spinning.SpinAllowed(false));
    EXPECT_FALSE(Flow("STANDARD", "BONUS").SpinAllowed(false));
    // The argument tells whether a bonus game is active. With the same two modes, true refuses the
    // spin here and false allows it on the next line.
    EXPECT_FALSE(Flow("BONUS", "STANDARD").SpinAllowed(true));
    EXPECT_TRUE(Flow("BONUS", "STANDARD").SpinAllowed(false));
    SlotFlow closed = Flow("STANDARD", "STANDARD");
    closed.canSpin = false;
    EXPECT_FALSE(closed.SpinAllowed(false));
}

struct BalanceCase {
    const char* next;
    std::int64_t balance;
    std::int64_t gems;
    SlotFlow::BalanceCheck expected;
};

class CheckBalance : public ::testing::TestWithParam<BalanceCase> {};

// The bet is 100 throughout. A shortfall leads to the shop or to a popup, depending on the gems.
TEST_P(CheckBalance, StandardSpinsNeedTheBet) {
    EXPECT_EQ(Flow("STANDARD", GetParam().next).CheckBalance(GetParam().balance, 100, GetParam().gems),
              GetParam().expected);
}

// A balance equal to the bet of 100 passes. At 90 the gems decide: 5 open the shop, 4 bring the
// popup. A free spin passes with a balance of 0, since the check follows the next mode, not the
// current one.
INSTANTIATE_TEST_SUITE_P(Balances, CheckBalance,
                         ::testing::Values(BalanceCase{"STANDARD", 100, 0, SlotFlow::BalanceCheck::Pass},
                                           BalanceCase{"STANDARD", 90, 5, SlotFlow::BalanceCheck::OpenShop},
                                           BalanceCase{"STANDARD", 90, 4, SlotFlow::BalanceCheck::NoMoneyPopup},
                                           BalanceCase{"FREESPINS", 0, 0, SlotFlow::BalanceCheck::Pass}));

TEST(SlotFlow, BetChangesOnlyInStandardPlayAtRestWithNoBonusGame) {
    EXPECT_TRUE(Flow("STANDARD", "STANDARD").CanChangeBet(false));
    EXPECT_FALSE(Flow("STANDARD", "FREESPINS").CanChangeBet(false));
    EXPECT_FALSE(Flow("BONUS", "STANDARD").CanChangeBet(true)) << "the bonus answer leads back to standard play";
    SlotFlow spinning = Flow("STANDARD", "STANDARD");
    spinning.isSpin = true;
    EXPECT_FALSE(spinning.CanChangeBet(false));
}

// With a bet of 100 the limit is 500: a win of 500 is not big, 501 is. The same 501 is held back
// while free spins follow.
TEST(SlotFlow, BigWinIsStrictlyAboveFiveBetsAndOnlyBackInStandardPlay) {
    SlotFlow flow = Flow("STANDARD", "STANDARD");
    flow.currentWin = 500;
    EXPECT_FALSE(flow.BigWinDue(100));
    flow.currentWin = 501;
    EXPECT_TRUE(flow.BigWinDue(100));
    flow.futureSlotReelName = "FREESPINS";
    EXPECT_FALSE(flow.BigWinDue(100));
}

TEST(SlotFlow, ATotalWinReplacesAndAPlainWinAdds) {
    SlotFlow flow = Flow("FREESPINS", "FREESPINS");
    // The second argument marks a total, the third a held bonus sequence. The total sets the win
    // to 300 and the plain 50 is added to it, giving 350.
    flow.UpdateCurrentWin(300, true, false);
    flow.UpdateCurrentWin(50, false, false);
    EXPECT_EQ(flow.currentWin, 350);
    // A total while a bonus sequence is held, back in standard play, keeps the win.
    SlotFlow bonus = Flow("STANDARD", "STANDARD");
    bonus.currentWin = 70;
    bonus.UpdateCurrentWin(999, true, true);
    EXPECT_EQ(bonus.currentWin, 70);
}

// Holds the win before the call and, in left, what currentWin must be after it. CountWin takes the
// win out of the flow, while ShowSavedWin leaves it there to grow over the feature.
struct SettleCase {
    const char* current;
    const char* next;
    std::int64_t win;
    SlotFlow::Settle expected;
    std::int64_t left;
};

class SettleWin : public ::testing::TestWithParam<SettleCase> {};

TEST_P(SettleWin, CountsInStandardPlayAndAtAFeaturesEndOnly) {
    SlotFlow flow = Flow(GetParam().current, GetParam().next);
    flow.currentWin = GetParam().win;
    EXPECT_EQ(flow.SettleWin(), GetParam().expected);
    EXPECT_EQ(flow.currentWin, GetParam().left);
}

// The 40 won between two free spins is shown and kept. The same 40 is counted and cleared when a
// respin leads back to standard play, and also when a standard result leads into free spins.
INSTANTIATE_TEST_SUITE_P(Settling, SettleWin,
                         ::testing::Values(SettleCase{"STANDARD", "STANDARD", 0, SlotFlow::Settle::Nothing, 0},
                                           SettleCase{"STANDARD", "STANDARD", 40, SlotFlow::Settle::CountWin, 0},
                                           SettleCase{"STANDARD", "FREESPINS", 40, SlotFlow::Settle::CountWin, 0},
                                           SettleCase{"FREESPINS", "FREESPINS", 40, SlotFlow::Settle::ShowSavedWin, 40},
                                           SettleCase{"RESPINS", "STANDARD", 40, SlotFlow::Settle::CountWin, 0},
                                           SettleCase{"BONUS", "STANDARD", 0, SlotFlow::Settle::Nothing, 0}));

// The click returns false although it switches auto spin on, so the return value cannot be read as
// the new state; activeAutoSpin holds that.
TEST(SlotFlow, AutoSpinDuringAFeatureOnlySwitchesOnAndGoesOffWhenItEnds) {
    SlotFlow flow = Flow("FREESPINS", "FREESPINS");
    EXPECT_FALSE(flow.ClickAutoSpin());
    EXPECT_TRUE(flow.activeAutoSpin);
    EXPECT_TRUE(flow.AutoSpinDue(false));
    flow.futureSlotReelName = "STANDARD";
    // AutoSpinDue is more than a query: asked once the feature leads back to standard play, it
    // also clears activeAutoSpin. A caller that skips the question leaves the flag on.
    EXPECT_FALSE(flow.AutoSpinDue(false));
    EXPECT_FALSE(flow.activeAutoSpin);
}

// How a feature that switched auto spin on ends, and whether paid spins follow.
struct FeatureEndingCase {
    // Also becomes part of the generated test's name, so it must be unique and hold just letters,
    // digits and underscores.
    const char* name;
    bool playerChoseAutoSpin;  // on before the feature started
    const char* endingMode;  // the mode of the result that ends the feature
    bool paidSpinsFollow;
};

class FeatureEnding : public ::testing::TestWithParam<FeatureEndingCase> {};

TEST_P(FeatureEnding, AutoSpinAFeatureSwitchedOnEndsWithItWhateverTheResult) {
    const FeatureEndingCase& c = GetParam();
    SlotFlow flow = Flow("STANDARD", "STANDARD");
    if (c.playerChoseAutoSpin) {
        EXPECT_TRUE(flow.ClickAutoSpin());
    }
    // The next mode is set before the switch, as when a standard result announces free spins.
    // SwitchOnForFeature must not erase that the player had already chosen auto spin, because the
    // ending depends on it.
    flow.futureSlotReelName = "FREESPINS";
    flow.SwitchOnForFeature();
    flow.currentSlotReelName = "FREESPINS";
    EXPECT_TRUE(flow.AutoSpinDue(false)) << "the feature plays itself";

    flow.currentSlotReelName = c.endingMode;
    flow.futureSlotReelName = "STANDARD";
    EXPECT_EQ(flow.AutoSpinDue(false), c.paidSpinsFollow);
    flow.currentSlotReelName = "STANDARD";
    // Asked a second time on purpose: the first call may change the flag, and its answer must hold
    // for the standard spins that follow.
    EXPECT_EQ(flow.AutoSpinDue(false), c.paidSpinsFollow) << "and the standard spins after it";
    EXPECT_EQ(flow.activeAutoSpin, c.paidSpinsFollow);
}

// Paid spins follow in a single case: the player chose auto spin beforehand and the ending result
// is a standard one. If the last result still belongs to the feature, even the player's own choice
// goes off.
INSTANTIATE_TEST_SUITE_P(
    SlotFlow, FeatureEnding,
    ::testing::Values(FeatureEndingCase{"LastFreeSpin", false, "FREESPINS", false},
                      FeatureEndingCase{"LastRespin", false, "RESPINS", false},
                      // A lost answer or a replaced database: the server answers with a standard result.
                      FeatureEndingCase{"StandardResultInstead", false, "STANDARD", false},
                      FeatureEndingCase{"BonusAfterTheFeature", false, "BONUS", false},
                      FeatureEndingCase{"PlayersChoiceEndsWithAFeatureResult", true, "FREESPINS", false},
                      FeatureEndingCase{"PlayersChoiceOutlivesAStandardResult", true, "STANDARD", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SlotFlow, AutoSpinInStandardPlayTogglesAndRepeatsWhileOn) {
    SlotFlow flow = Flow("STANDARD", "STANDARD");
    EXPECT_TRUE(flow.ClickAutoSpin());
    EXPECT_TRUE(flow.AutoSpinDue(false));
    flow.isSpin = true;
    EXPECT_FALSE(flow.AutoSpinDue(false));
    flow.isSpin = false;
    // This click returns false because it switches auto spin off, which shows that the running
    // spin merely held the repeat back and did not clear the flag.
    EXPECT_FALSE(flow.ClickAutoSpin());
    EXPECT_FALSE(flow.AutoSpinDue(false));
}

TEST(SlotFlow, RespinsPlayThemselvesButNotOverAnActiveBonusGame) {
    // No auto spin was switched on here; a next mode of RESPINS is enough to make the spin due.
    EXPECT_TRUE(Flow("STANDARD", "RESPINS").AutoSpinDue(false));
    EXPECT_FALSE(Flow("BONUS", "RESPINS").AutoSpinDue(true));
}

TEST(SlotFlow, FreeSpinsAreAnnouncedOnceOnTheStandardSetWithoutABonusSequence) {
    EXPECT_TRUE(Flow("STANDARD", "FREESPINS").NeedShowFreespin(false));
    EXPECT_FALSE(Flow("STANDARD", "FREESPINS").NeedShowFreespin(true));
    EXPECT_FALSE(Flow("FREESPINS", "FREESPINS").NeedShowFreespin(false));
    SlotFlow shown = Flow("STANDARD", "FREESPINS");
    // The reel set is what keeps the announcement from coming twice: once the free spin reels are
    // up, the same two modes no longer ask for it.
    shown.currentReels = TypeReel::Freespin;
    EXPECT_FALSE(shown.NeedShowFreespin(false));
}

// Entering and leaving are read from the change between the two modes, so equal modes give
// Nothing. A bonus after a free spin also leaves the feature, unless the argument says that a
// bonus sequence is held.
TEST(SlotFlow, TheFreeSpinCheckEntersAndLeaves) {
    EXPECT_EQ(Flow("STANDARD", "FREESPINS").FreespinCheck(false), SlotFlow::FreespinStep::Enter);
    EXPECT_EQ(Flow("FREESPINS", "STANDARD").FreespinCheck(false), SlotFlow::FreespinStep::Leave);
    EXPECT_EQ(Flow("FREESPINS", "BONUS").FreespinCheck(false), SlotFlow::FreespinStep::Leave);
    EXPECT_EQ(Flow("FREESPINS", "BONUS").FreespinCheck(true), SlotFlow::FreespinStep::Nothing);
    EXPECT_EQ(Flow("FREESPINS", "FREESPINS").FreespinCheck(false), SlotFlow::FreespinStep::Nothing);
    EXPECT_EQ(Flow("STANDARD", "STANDARD").FreespinCheck(false), SlotFlow::FreespinStep::Nothing);
}

}  // namespace
