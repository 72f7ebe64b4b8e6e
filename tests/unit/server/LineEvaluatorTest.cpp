/*
 * Tests line pays, reel stops and full enumeration on a tiny model built in code. The
 * parameterised cases place five icons on the middle row and list the runs that must be paid.
 * Further tests run a ReelSet and the evaluator together: over every stop, to show that skipping
 * lines loses no win, and over random stops, to compare their average with the enumerator's exact
 * one.
 */
#include "server/math/LineEvaluator.h"

#include "server/math/BaseGameEnumerator.h"
#include "server/math/ReelSet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace slotserver::math;

namespace {

constexpr int W = WILD_ICON;
constexpr int S = SCATTER_ICON;

// Two lines, middle row and top row; icon 3 has no pay row.
MachineModel SmallModel() {
    // A pay row is indexed by run length minus one, so icon 2 pays 2 for a pair and 16 for five.
    // Icon 4 has no pay row either, which makes it a harmless filler.
    MachineModel model;
    model.fileName = "small.json";
    model.type = "SMALL";
    model.rows = {3, 3, 3, 3, 3};
    model.bets = {2};
    model.lines = {{1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}};
    model.pays = {{1, {0, 0, 5, 10, 50}}, {2, {0, 2, 4, 8, 16}}, {W, {0, 0, 20, 60, 100}}, {S, {0, 0, 8, 12, 20}}};
    model.reels = {{"STANDARD", ReelStrips(5, Strip{1, 2, 3, 4})}};
    return model;
}

View MiddleRow(const std::vector<int>& icons) {
    View view;
    for (int reel = 0; reel < 5; ++reel) {
        view.Set(reel, 0, 4);
        view.Set(reel, 1, icons[reel]);
        view.Set(reel, 2, 4);
    }
    return view;
}

// One paid run: left is true when it starts at the first reel and false when it starts at the
// last, and coef is the pay before any bet is applied.
struct ExpectedWin {
    int icon;
    int count;
    bool left;
    int coef;
};

// The name becomes part of the generated test's name, so it must be unique and made of letters and
// digits.
struct LineCase {
    std::string name;
    std::vector<int> middle;
    std::vector<ExpectedWin> wins;
};

class LineEvaluatorCases : public testing::TestWithParam<LineCase> {};

TEST_P(LineEvaluatorCases, PaysTheRunsOfTheMiddleLine) {
    const LineEvaluator evaluator(SmallModel());
    LineWins wins;
    evaluator.Evaluate(MiddleRow(GetParam().middle), wins);
    // Fatal, because the loop uses the same index for both lists.
    ASSERT_EQ(wins.size, static_cast<int>(GetParam().wins.size()));
    int64_t total = 0;
    for (int i = 0; i < wins.size; ++i) {
        const ExpectedWin& expected = GetParam().wins[static_cast<size_t>(i)];
        EXPECT_EQ(wins.items[i].line, 0);
        EXPECT_EQ(wins.items[i].icon, expected.icon) << "win " << i;
        EXPECT_EQ(wins.items[i].count, expected.count) << "win " << i;
        EXPECT_EQ(wins.items[i].left, expected.left) << "win " << i;
        EXPECT_EQ(wins.items[i].coef, expected.coef) << "win " << i;
        total += expected.coef;
    }
    EXPECT_EQ(wins.totalCoef, total);
}

// A run may start at either end, and two runs both pay only when they share no reel. For 2, 2, 1,
// 1, 1 the pays are 2 and 5. For 1, 1, W, 2, 2 the wild would serve both sides, so three 1s at 5
// beat three 2s at 4 and stand alone. Leading wilds take the better reading: W, W, 1, 1, 3 pays 10
// as four 1s, while W, W, W, 3, 4 pays 20 as wilds.
INSTANTIATE_TEST_SUITE_P(
    BothWays, LineEvaluatorCases,
    testing::Values(LineCase{"ThreeFromTheLeft", {1, 1, 1, 3, 4}, {{1, 3, true, 5}}},
                    LineCase{"ThreeFromTheRight", {3, 4, 1, 1, 1}, {{1, 3, false, 5}}},
                    LineCase{"DisjointRunsBothPay", {2, 2, 1, 1, 1}, {{2, 2, true, 2}, {1, 3, false, 5}}},
                    LineCase{"RunsSharingAReelPayTheBetterOne", {1, 1, W, 2, 2}, {{1, 3, true, 5}}},
                    LineCase{"RunsSharingAReelRightBetter", {2, 2, W, 1, 1}, {{1, 3, false, 5}}},
                    LineCase{"FiveOfAKindPaysOnce", {1, 1, 1, 1, 1}, {{1, 5, true, 50}}},
                    LineCase{"WildStandsInForTheIcon", {W, 1, 1, 3, 4}, {{1, 3, true, 5}}},
                    LineCase{"LeadingWildsPayAsTheIconWhenThatIsBetter", {W, W, 1, 1, 3}, {{1, 4, true, 10}}},
                    LineCase{"LeadingWildsPayAloneWhenThatIsBetter", {W, W, W, 3, 4}, {{W, 3, true, 20}}},
                    LineCase{"FiveWildsPayTheWildRow", {W, W, W, W, W}, {{W, 5, true, 100}}},
                    LineCase{"ScatterIsNotPaidAlongALine", {S, S, S, 3, 4}, {}},
                    LineCase{"WildDoesNotStandInForTheScatter", {W, S, S, 3, 4}, {}},
                    LineCase{"IconWithoutPayRowPaysNothing", {3, 3, 3, 3, 3}, {}},
                    LineCase{"ShortRunPaysNothing", {1, 1, 3, 1, 4}, {}}),
    [](const testing::TestParamInfo<LineCase>& info) { return info.param.name; });

TEST(LineEvaluator, ReportsTheIndexOfEachPayingLine) {
    const LineEvaluator evaluator(SmallModel());
    View view = MiddleRow({3, 4, 3, 4, 3});
    for (int reel = 0; reel < 3; ++reel) {
        view.Set(reel, 0, 1);
    }
    LineWins wins;
    evaluator.Evaluate(view, wins);
    ASSERT_EQ(wins.size, 1);
    EXPECT_EQ(wins.items[0].line, 1);
    EXPECT_EQ(wins.items[0].coef, 5);
}

// The reel set narrows the lines to evaluate, and so does the evaluator for a
// view changed after it stopped; over every stop of a model dense in short
// runs, with wilds that pay alone, both must pay exactly as the full evaluation.
TEST(LineEvaluator, CandidateLinesLoseNoWin) {
    MachineModel model = SmallModel();
    model.lines = {{0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2}};
    // The strips have 5, 5, 4, 5 and 4 stops. The loop bounds below repeat these lengths, and
    // their product is the 2000 expected at the end, so all three change together.
    model.reels["STANDARD"] = {{1, 2, W, 1, 3}, {2, 1, 1, S, W}, {W, 1, 2, 3}, {1, 1, 2, W, 3}, {2, 3, 1, W}};
    const ReelSet reels(model, MODE_STANDARD);
    const LineEvaluator evaluator(model);
    std::array<uint16_t, MAX_REELS> offsets{};
    LineWins narrowed;
    LineWins fromCells;
    LineWins full;
    int compared = 0;
    for (offsets[0] = 0; offsets[0] < 5; ++offsets[0]) {
        for (offsets[1] = 0; offsets[1] < 5; ++offsets[1]) {
            for (offsets[2] = 0; offsets[2] < 4; ++offsets[2]) {
                for (offsets[3] = 0; offsets[3] < 5; ++offsets[3]) {
                    for (offsets[4] = 0; offsets[4] < 4; ++offsets[4]) {
                        View view;
                        reels.Stop(offsets, view);
                        evaluator.Evaluate(view, narrowed);
                        View changed = view;
                        // Writes back the icon already there. The picture stays the same, but the
                        // view now counts as changed after its stop, so the evaluator has to find
                        // its candidate lines from the cells.
                        changed.Set(2, 0, view.At(2, 0));
                        evaluator.Evaluate(changed, fromCells);
                        // Setting every bit makes each line a candidate from both ends, which
                        // turns narrowing off and gives the reference result. It comes last
                        // because it overwrites what the stop had filled in.
                        view.leftCandidates = view.rightCandidates = ~0ULL;
                        evaluator.Evaluate(view, full);
                        ASSERT_EQ(narrowed.totalCoef, full.totalCoef);
                        ASSERT_EQ(narrowed.size, full.size);
                        ASSERT_EQ(fromCells.totalCoef, full.totalCoef);
                        ASSERT_EQ(fromCells.size, full.size);
                        ++compared;
                    }
                }
            }
        }
    }
    EXPECT_EQ(compared, 2000);
}

TEST(ReelSet, ShowsTheStripFromTheOffsetWrappingAndCountsScattersAndBonusIcons) {
    MachineModel model = SmallModel();
    model.reels["STANDARD"] = ReelStrips(5, Strip{S, 1, BONUS_ICON, 2});
    const ReelSet reels(model, MODE_STANDARD);
    View view;
    // Offset 2 on the first reel shows the bonus icon, 2 and then, past the strip's end, S again.
    // Offset 3 on the second shows 2, S, 1. Four reels show a scatter, all but the last, and four
    // show a bonus icon, all but the second.
    reels.Stop({2, 3, 0, 0, 1}, view);
    EXPECT_EQ(view.At(0, 0), BONUS_ICON);
    EXPECT_EQ(view.At(0, 1), 2);
    EXPECT_EQ(view.At(0, 2), S);
    EXPECT_EQ(view.At(1, 0), 2);
    EXPECT_EQ(view.At(1, 2), 1);
    EXPECT_EQ(view.scatters, 4);
    EXPECT_EQ(view.bonusIcons, 4);
    // Replaces the scatter at the top of the third reel; the count has to follow the edit, going
    // from 4 to 3.
    view.Set(2, 0, 4);
    EXPECT_EQ(view.scatters, 3);
}

// Every stop combination counted once: the enumeration agrees with an
// independent Monte-Carlo estimate of the same strips.
TEST(BaseGameEnumerator, AgreesWithSampledStops) {
    MachineModel model = SmallModel();
    model.reels["STANDARD"] = {{1, 2, W, 1}, {2, 1, 1, 3, W}, {W, 1, 2}, {1, 1, 2, 3}, {2, 3, 1}};
    const BaseGameFigures figures = BaseGameEnumerator::Enumerate(model, 3);
    // One combination for each choice of stops: 4 × 5 × 3 × 4 × 3 = 720.
    EXPECT_EQ(figures.combinations, 4u * 5 * 3 * 4 * 3);
    const ReelSet reels(model, MODE_STANDARD);
    const LineEvaluator evaluator(model);
    Random random(11);
    View view;
    LineWins wins;
    constexpr int SAMPLES = 400000;
    double sum = 0;
    double squares = 0;
    for (int i = 0; i < SAMPLES; ++i) {
        reels.Spin(random, view);
        evaluator.Evaluate(view, wins);
        sum += static_cast<double>(wins.totalCoef);
        squares += static_cast<double>(wins.totalCoef * wins.totalCoef);
    }
    const double mean = sum / SAMPLES;
    // The standard error of the mean: the variance of one spin divided by the number of samples,
    // then the root. The fixed seed keeps the comparison from failing by chance on some runs.
    const double error = std::sqrt((squares / SAMPLES - mean * mean) / SAMPLES);
    // Average coefficient per combination, comparable with the sampled mean because random stops
    // are expected to hit all 720 combinations equally often.
    const double exact = static_cast<double>(figures.totalCoef) / static_cast<double>(figures.combinations);
    EXPECT_NEAR(mean, exact, 5 * error);
}

}  // namespace
