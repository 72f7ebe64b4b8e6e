/*
 * Finds neighbouring rows of one reel that show the same character, so that one tall picture can
 * cover them. Each run holds its first row, its last row and the share of the picture to fill.
 */
#include "game/slots/themes/heaven_and_hell/TallCharacters.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Segment = TallCharacters::Run;

TEST(TallCharacters, ARunOfCharactersGetsOnePictureFilledAThirdARow) {
    // A single character gets no picture, and equal neighbours of icon 3 get none either. Five
    // rows of 2 split into rows 0 to 2, filled whole, and rows 3 to 4, filled to 0.668.
    const struct {
        std::vector<int> view;
        std::vector<Segment> runs;
    } cases[] = {
        {{1, 1, 5}, {{0, 1, 0.668f}}},
        {{1, 1, 1}, {{0, 2, 1.0f}}},
        {{7, 2, 2}, {{1, 2, 0.668f}}},
        {{1, 2, 1}, {}},
        {{1, 5, 1}, {}},
        {{3, 3, 3}, {}},
        // A run longer than a picture is cut into pictures of at most three rows.
        {{2, 2, 2, 2, 2}, {{0, 2, 1.0f}, {3, 4, 0.668f}}},
        {{1, 1, 2, 2}, {{0, 1, 0.668f}, {2, 3, 0.668f}}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TallCharacters::Runs(c.view), c.runs) << ::testing::PrintToString(c.view);
    }
}

TEST(TallCharacters, TheFillGrowsByAThirdUpToThreeRows) {
    EXPECT_FLOAT_EQ(TallCharacters::CheckFillAmount(1), 0.334f);
    EXPECT_FLOAT_EQ(TallCharacters::CheckFillAmount(2), 0.668f);
    // Three rows fill exactly 1, not 3 * 0.334 = 1.002, and a fourth adds nothing.
    EXPECT_FLOAT_EQ(TallCharacters::CheckFillAmount(3), 1.0f);
    EXPECT_FLOAT_EQ(TallCharacters::CheckFillAmount(4), 1.0f);
}

}  // namespace
