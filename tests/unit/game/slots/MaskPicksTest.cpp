/*
 * Plays a mask-picking bonus from fixed answers and checks its taps, points, pairs and the tray
 * holding the last two masks. Tap takes the next button from the sequence and returns its mask and
 * points; the caller then adds the points and lands the mask itself. The game starts with three
 * taps and a landed pair grants one more, so landing has to happen before Over is asked again.
 * Other tests drive the tray directly, or feed answers that run out or name a button that does not
 * exist.
 */
#include "game/slots/themes/carnival/MaskPicks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/LogCapture.h"

namespace {

using Back = BottomPanel::Back;
// Raw mask numbers as an answer carries them: 1 lands as TypeMask::MORETTA and 2 as
// TypeMask::BAUTA, while 0 gives nothing to land.
constexpr int W = 0, M = 1, B = 2;

struct Played {
    int taps = 0;
    std::int64_t total = 0;
    int pairs = 0;
};

// Taps until the game is over, as the screen does: each mask that is not a
// wild lands in the tray before the next tap.
Played PlayOut(MaskPicks& picks) {
    Played played;
    while (!picks.Over()) {
        const std::optional<MaskPicks::Pick> pick = picks.Tap();
        // A damaged answer makes Tap return nothing; leaving here keeps such a tap out of the
        // count and the loop from spinning on it.
        if (!pick) break;
        ++played.taps;
        // Tap reports the points without crediting them, so skipping this call would leave Total
        // behind.
        picks.AddPoints(pick->points);
        const std::optional<TypeMask> mask = MaskOf(pick->mask);
        // MaskOf is empty for a wild or an unknown number, and the test on mask keeps the empty
        // value from being dereferenced. Land returns true when the new mask forms a pair with the
        // one before it.
        if (mask && picks.Land(*mask)) ++played.pairs;
    }
    played.total = picks.Total();
    return played;
}

struct PlayCase {
    const char* name;
    std::vector<int> masks;  // button i hides masks[i] and costs i + 1
    std::vector<int> sequence;
    // Three taps to begin with plus one for each pair: two pairs give 3 + 2 = 5, and sequence
    // entries after that stay unused.
    int taps;
    int pairs;
    // The newest mask stands on the left and the one before it on the right, so moretta then bauta
    // ends as left BAUTA, right MORETTA. A third mask pushes the oldest out.
    std::optional<TypeMask> left, right;
    Back back;
    // In these cases it is true just when BAUTA stands left of MORETTA; two equal masks are not
    // mirrored.
    bool mirrored;
};

class MaskGame : public ::testing::TestWithParam<PlayCase> {};

TEST_P(MaskGame, TapsPairsAndTheTrayFollowTheRevealedMasks) {
    const PlayCase& c = GetParam();
    std::vector<int> costs(c.masks.size());
    for (std::size_t i = 0; i < costs.size(); ++i) costs[i] = static_cast<int>(i) + 1;
    MaskPicks picks(c.masks, costs, c.sequence, 10);
    const Played played = PlayOut(picks);
    EXPECT_EQ(played.taps, c.taps);
    EXPECT_EQ(played.pairs, c.pairs);
    std::int64_t expected = 0;
    // Button b costs b + 1 and the factor is 10, so tapping buttons 0, 1, 2 and 3 must total 10 +
    // 20 + 30 + 40 = 100.
    for (int k = 0; k < c.taps; ++k) expected += 10 * (c.sequence[static_cast<std::size_t>(k)] + 1);
    EXPECT_EQ(played.total, expected);
    EXPECT_EQ(picks.Tray().Left(), c.left);
    EXPECT_EQ(picks.Tray().Right(), c.right);
    EXPECT_EQ(picks.Tray().Background(), c.back);
    EXPECT_EQ(picks.Tray().BackgroundMirrored(), c.mirrored);
    EXPECT_EQ(picks.Taps(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, MaskGame,
    ::testing::Values(
        PlayCase{"MorettaThenBautaIsAPairMirrored",
                 {M, B, W, W},
                 {0, 1, 2, 3},
                 4,
                 1,
                 TypeMask::BAUTA,
                 TypeMask::MORETTA,
                 Back::RAINBOW,
                 true},
        PlayCase{"BautaThenMorettaIsAPair",
                 {B, M, W, W},
                 {0, 1, 2, 3},
                 4,
                 1,
                 TypeMask::MORETTA,
                 TypeMask::BAUTA,
                 Back::RAINBOW,
                 false},
        PlayCase{"MorettaMorettaBautaPairsOnTheThirdTap",
                 {M, M, B, W},
                 {0, 1, 2, 3},
                 4,
                 1,
                 TypeMask::BAUTA,
                 TypeMask::MORETTA,
                 Back::RAINBOW,
                 true},
        PlayCase{"WildsLeaveTheTrayAlone",
                 {W, M, W, B},
                 {0, 1, 2, 3},
                 3,
                 0,
                 TypeMask::MORETTA,
                 std::nullopt,
                 Back::PURPLE_RED,
                 false},
        PlayCase{
            "TwoBautasAreNoPair", {B, B, W}, {0, 1, 2}, 3, 0, TypeMask::BAUTA, TypeMask::BAUTA, Back::GREEN, false},
        // The recorded answer's order: wild, moretta, bauta (a pair), moretta (a pair again), moretta.
        PlayCase{"PairsChainWhileTheTrayAlternates",
                 {W, M, B, M, M, W},
                 {0, 1, 2, 3, 4, 5},
                 5,
                 2,
                 TypeMask::MORETTA,
                 TypeMask::MORETTA,
                 Back::PURPLE,
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

// The stone follows the newest mask alone: it is unmirrored when that is MORETTA and mirrored for
// BAUTA or an empty tray. That differs from the background's mirroring, which is false for two
// bautas.
TEST(MaskTray, BackgroundAndStoneFollowTheTable) {
    struct Case {
        std::vector<TypeMask> landed;
        Back back;
        bool stoneMirrored;
    };
    const std::vector<Case> cases{
        {{}, Back::DEFAULT, true},
        {{TypeMask::MORETTA}, Back::PURPLE_RED, false},
        {{TypeMask::BAUTA}, Back::GREEN_RED, true},
        {{TypeMask::MORETTA, TypeMask::MORETTA}, Back::PURPLE, false},
        {{TypeMask::BAUTA, TypeMask::BAUTA}, Back::GREEN, true},
        {{TypeMask::BAUTA, TypeMask::MORETTA}, Back::RAINBOW, false},
        {{TypeMask::MORETTA, TypeMask::BAUTA}, Back::RAINBOW, true},
    };
    for (const Case& c : cases) {
        BottomPanel tray;
        for (const TypeMask mask : c.landed) tray.FlyToLeft(mask);
        EXPECT_EQ(tray.Background(), c.back) << c.landed.size() << " masks";
        EXPECT_EQ(tray.StoneMirrored(), c.stoneMirrored) << c.landed.size() << " masks";
    }
    // Starts from a full pair, so ClearMasks has to undo both the rainbow background and the pair
    // state.
    BottomPanel tray;
    tray.FlyToLeft(TypeMask::MORETTA);
    tray.FlyToLeft(TypeMask::BAUTA);
    tray.ClearMasks();
    EXPECT_EQ(tray.Background(), Back::DEFAULT);
    EXPECT_FALSE(tray.IsPair());
}

struct DamageCase {
    const char* name;
    std::vector<int> cards, costs, sequence;
    // Taps that succeed before the damage is met. With the sequence 0, 2, 1 on two buttons the
    // count is 1: button 2 ends the game, and the valid 1 after it is not reached.
    int taps;
    const char* damage;
};

class DamagedMaskAnswer : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedMaskAnswer, EndsTheGameWithALogLineAtTheFirstTapItCannotReveal) {
    const DamageCase& c = GetParam();
    // Capturing begins before the picks are built, so a line logged during construction counts as
    // well.
    testsupport::LogCapture log;
    MaskPicks picks(c.cards, c.costs, c.sequence, 100);
    EXPECT_EQ(PlayOut(picks).taps, c.taps);
    EXPECT_TRUE(picks.Over());
    EXPECT_NE(picks.Damage().find(c.damage), std::string::npos) << picks.Damage();
    EXPECT_FALSE(picks.Tap());
    EXPECT_TRUE(std::any_of(log.messages.begin(), log.messages.end(),
                            [&](const std::string& m) { return m.find(c.damage) != std::string::npos; }));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, DamagedMaskAnswer,
    ::testing::Values(DamageCase{"SequenceTooShort", {W, W, W}, {1, 1, 1}, {0, 1}, 2, "ends after 2 taps"},
                      DamageCase{"NoSequence", {W}, {1}, {}, 0, "ends after 0 taps"},
                      DamageCase{"ButtonOutsideTheBoard", {W, W}, {1, 1}, {0, 2, 1}, 1, "names button 2 of 2"},
                      DamageCase{"NegativeButton", {W, W}, {1, 1}, {-1}, 0, "names button -1"},
                      DamageCase{"NoCards", {}, {}, {0, 1, 2}, 0, "names button 0 of 0"},
                      DamageCase{"FewerCostsThanCards", {W, W, W}, {4}, {0, 1}, 1, "names button 1 of 1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MaskPicks, AnUnknownMaskStillCountsItsPointsButNeverEntersTheTray) {
    // The number 7 has no TypeMask, yet its tap is spent like any other: points are 2 x 50 = 100
    // and the taps left fall from 3 to 2.
    MaskPicks picks({7, W, W}, {2, 1, 1}, {0, 1, 2}, 50);
    const std::optional<MaskPicks::Pick> pick = picks.Tap();
    ASSERT_TRUE(pick);
    EXPECT_EQ(pick->mask, 7);
    EXPECT_EQ(pick->points, 100);
    EXPECT_FALSE(MaskOf(pick->mask));
    EXPECT_EQ(picks.Taps(), 2);
    EXPECT_EQ(picks.CurrentTap(), 0);
}

TEST(MaskPicks, ATapAfterTheLastOnlyLogsTheWarning) {
    // Four wilds give no pair, so the game ends after three taps although the sequence still has a
    // fourth entry.
    MaskPicks picks({W, W, W, W}, {1, 1, 1, 1}, {0, 1, 2, 3}, 10);
    PlayOut(picks);
    testsupport::LogCapture log;
    EXPECT_FALSE(picks.Tap());
    // CurrentTap is the zero-based index of the last tap made, and the refused tap must not move
    // it past 2.
    EXPECT_EQ(picks.CurrentTap(), 2);
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_NE(log.messages[0].find("Tap count less then zero!"), std::string::npos);
}

}  // namespace
