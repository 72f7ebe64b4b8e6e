/*
 * Works out where wilds spread from the centre reel. CentreWilds gives the rows of the wilds that
 * start a pass, and NewWilds compares the server's view with the icons now on the reels to find
 * the cells a trail must fly to.
 */
#include "game/slots/themes/heaven_and_hell/WildSpread.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Cell = WildSpread::Cell;
using Grid = WildSpread::Grid;

constexpr int W = 99;

TEST(WildSpread, EveryWildOnTheCentreReelStartsAPass) {
    // The answer holds rows of reel 2. Wilds on the outer reels add nothing.
    EXPECT_EQ(WildSpread::CentreWilds({{W, W, W}, {1, 2, 3}, {4, W, 5}, {6, 7, 8}, {W, 9, 9}}), std::vector<int>{1});
    EXPECT_EQ(WildSpread::CentreWilds({{1, 2, 3}, {1, 2, 3}, {W, 5, W}, {1, 2, 3}, {1, 2, 3}}),
              (std::vector<int>{0, 2}));
    EXPECT_TRUE(WildSpread::CentreWilds({{W, W, W}, {W, W, W}, {1, 2, 3}, {W, W, W}, {W, W, W}}).empty())
        << "wilds elsewhere start nothing";
    EXPECT_TRUE(WildSpread::CentreWilds({{W}, {W}}).empty()) << "no centre reel";
}

TEST(WildSpread, TrailsGoOnlyWhereTheViewShowsAWildTheReelsDoNot) {
    // Already holds wilds at reel 2, row 1 and reel 3, row 0, so the cases can show that those get
    // no trail.
    const Grid shown{{1, 2, 3}, {4, 5, 6}, {7, W, 8}, {W, 3, 4}, {5, 6, 7}};
    const struct {
        const char* what;
        Grid view;
        std::vector<Cell> cells;
    } cases[] = {
        {"a wild the reels already show", {{1, 2, 3}, {4, 5, 6}, {7, W, 8}, {W, 3, 4}, {5, 6, 7}}, {}},
        {"reel 4, row 0", {{1, 2, 3}, {4, 5, 6}, {7, W, 8}, {W, 3, 4}, {W, 6, 7}}, {{4, 0}}},
        {"three over the reels", {{1, W, 3}, {W, 5, 6}, {7, W, 8}, {W, 3, 4}, {5, 6, W}}, {{0, 1}, {1, 0}, {4, 2}}},
        {"a view wider and taller than the reels", {{1, 2, 3, W}, {4, 5, 6}, {7, W, 8}, {W, 3, 4}, {5, 6, 7}, {W}}, {}},
        {"a view shorter than the reels", {{1, W}}, {{0, 1}}},
        {"no view", {}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(WildSpread::NewWilds(c.view, shown), c.cells) << c.what;
}

TEST(WildSpread, APassLastsTheTrailTheChangeAndTheBurst) {
    // The change ends at 1.2 s, which leaves 1.3 s of the 2.5 s pass.
    EXPECT_FLOAT_EQ(WildSpread::PASS_SECONDS, 2.5f);
    EXPECT_FLOAT_EQ(WildSpread::TRAIL_SECONDS + WildSpread::CHANGE_SECONDS, 1.2f) << "the icon turns wild at 1.2 s";
}

}  // namespace
