/*
 * Checks two rules of the Vikings machine: which mode follows a spin result, and which texts the
 * free-spin indicators show. A mode case puts a ModesHolder into a SpinResult and compares the
 * decision with the expected name, so the table's rows together fix the order of precedence. No
 * scene is built; the rules are called as plain functions.
 */
#include <gtest/gtest.h>

#include "game/slots/core/ModeNames.h"
#include "game/slots/themes/vikings/SlotsVikings.h"

namespace {

// The name becomes the suffix of the test's name, so it may hold only letters, digits and
// underscores and must be unique.
struct ModeCase {
    const char* name;
    bool bonus;
    bool rsMode;
    int fsCnt;
    std::string_view expected;
};

class NextMode : public ::testing::TestWithParam<ModeCase> {};

TEST_P(NextMode, BonusThenRespinsThenFreeSpins) {
    SpinResult result;
    ModesHolder modes;
    modes.bonus = GetParam().bonus;
    modes.rsMode = GetParam().rsMode;
    modes.fsCnt = GetParam().fsCnt;
    // The respin count alone decides nothing here.
    modes.rsCnt = 1;
    result.nextModes = modes;
    const ModeRules::Decision decision = SlotsVikings::NextModeOf(result);
    EXPECT_EQ(decision.nextMode, GetParam().expected);
    EXPECT_FALSE(decision.noMoney);
}

INSTANTIATE_TEST_SUITE_P(Vikings, NextMode,
                         ::testing::Values(ModeCase{"BonusOverRespins", true, true, 5, ModeNames::BONUS},
                                           ModeCase{"RespinsOverFreeSpins", false, true, 5, ModeNames::RESPINS},
                                           ModeCase{"FreeSpins", false, false, 5, ModeNames::FREESPINS},
                                           ModeCase{"Standard", false, false, 0, ModeNames::STANDARD}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NextMode, AShortBalanceIsStandardWithTheNoMoneyOffer) {
    SpinResult result;
    // The type marks the short balance. The bonus flag is set too, to show that it then no longer
    // decides the mode.
    result.type = std::string(SpinResult::SHORT_MONEY);
    result.nextModes.emplace().bonus = true;
    const ModeRules::Decision decision = SlotsVikings::NextModeOf(result);
    EXPECT_EQ(decision.nextMode, ModeNames::STANDARD);
    EXPECT_TRUE(decision.noMoney);
}

TEST(FreeSpinIndicators, ShowTheFreeSpinsOfEachCountAndNothingWhereNonePay) {
    // The second argument fixes how many texts come back, and a count of zero gives an empty text,
    // not "0".
    EXPECT_EQ(SlotsVikings::IndicatorTexts({0, 0, 10, 15, 20}, 5),
              (std::vector<std::string>{"", "", "10", "15", "20"}));
    // Fewer children than pays, or more.
    EXPECT_EQ(SlotsVikings::IndicatorTexts({0, 0, 10, 15, 20}, 3), (std::vector<std::string>{"", "", "10"}));
    EXPECT_EQ(SlotsVikings::IndicatorTexts({0, 0, 10}, 4), (std::vector<std::string>{"", "", "10", ""}));
}

}  // namespace
