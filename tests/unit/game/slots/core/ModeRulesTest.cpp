/*
 * Checks which mode follows a spin result and which reels a machine starts with. Short money comes
 * before everything, then respins, the bonus and free spins, with STANDARD when none is left.
 */
#include "game/slots/core/ModeRules.h"

#include <gtest/gtest.h>

namespace {

SpinResult Result(std::string type, int rsCnt, bool bonus, int fsCnt) {
    SpinResult result;
    result.type = std::move(type);
    ModesHolder modes;
    modes.rsCnt = rsCnt;
    modes.bonus = bonus;
    modes.fsCnt = fsCnt;
    // nextModes is set even when the counts are zero, which keeps "nothing left" apart from the
    // default result, where no modes are filled in.
    result.nextModes = modes;
    return result;
}

struct NextModeCase {
    const char* name;
    SpinResult result;
    const char* mode;
    bool noMoney;
};

class NextModeOf : public ::testing::TestWithParam<NextModeCase> {};

TEST_P(NextModeOf, FirstMatchWins) {
    const ModeRules::Decision decision = ModeRules::NextModeOf(GetParam().result);
    EXPECT_EQ(decision.nextMode, GetParam().mode);
    EXPECT_EQ(decision.noMoney, GetParam().noMoney);
}

// Higher-ranked cases also carry the lower-ranked signals, so a changed order of checks would
// alter their result. With SHORT_MONEY, two respins, a bonus and five free spins are all passed
// over.
INSTANTIATE_TEST_SUITE_P(
    Modes, NextModeOf,
    ::testing::Values(NextModeCase{"RespinsWinOverBonusAndFreeSpins", Result("OK", 2, true, 5), "RESPINS", false},
                      NextModeCase{"BonusWinsOverFreeSpins", Result("OK", 0, true, 5), "BONUS", false},
                      NextModeCase{"FreeSpinsLeft", Result("OK", 0, false, 1), "FREESPINS", false},
                      NextModeCase{"NothingLeft", Result("OK", 0, false, 0), "STANDARD", false},
                      NextModeCase{"ShortMoneyWhateverTheModes", Result("SHORT_MONEY", 2, true, 5), "STANDARD", true},
                      NextModeCase{"NoModesAtAll", SpinResult{}, "STANDARD", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReelsModeAtStart, FollowsTheLastModeAndFallsBackToFreeSpins) {
    EXPECT_EQ(ModeRules::ReelsModeAtStart("STANDARD"), SlotType::Standard);
    EXPECT_EQ(ModeRules::ReelsModeAtStart("FREESPINS"), SlotType::FreeSpin);
    EXPECT_EQ(ModeRules::ReelsModeAtStart("RESPINS"), SlotType::Respin);
    // BONUS has no reels of its own here and takes the fallback.
    EXPECT_EQ(ModeRules::ReelsModeAtStart("BONUS"), SlotType::FreeSpin);
}

}  // namespace
