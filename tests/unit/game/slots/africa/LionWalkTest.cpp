/*
 * Checks how two optional markers are turned into the start places, first steps and move index of
 * a lion and a lioness. The position of the marker that is set picks the distance, and its value
 * picks who stands on which side.
 */
#include "game/slots/themes/africa/LionWalk.h"

#include <gtest/gtest.h>

namespace {

struct WalkCase {
    std::vector<std::optional<bool>> rsHolder;
    // Entry 1 starts the two at places 0 and 4 with move index 2, entry 0 at 1 and 3 with index 1.
    // False puts the lion on the higher place, so entry 1 false takes him from 4 to 3.
    int lionStart, lionessStart, lionStep, lionessStep, moveIndex;
};

class Walk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(Walk, StartsAndStepsByTheMarkers) {
    const std::optional<LionWalk::Places> places = LionWalk::From(GetParam().rsHolder);
    ASSERT_TRUE(places);
    EXPECT_EQ(places->lionStart, GetParam().lionStart);
    EXPECT_EQ(places->lionessStart, GetParam().lionessStart);
    EXPECT_EQ(places->lionFirstStep, GetParam().lionStep);
    EXPECT_EQ(places->lionessFirstStep, GetParam().lionessStep);
    EXPECT_EQ(places->moveIndex, GetParam().moveIndex);
}

INSTANTIATE_TEST_SUITE_P(Markers, Walk,
                         ::testing::Values(WalkCase{{std::nullopt, false}, 4, 0, 3, 1, 2},
                                           WalkCase{{std::nullopt, true}, 0, 4, 1, 3, 2},
                                           WalkCase{{false, std::nullopt}, 3, 1, 2, 2, 1},
                                           WalkCase{{true, std::nullopt}, 1, 3, 2, 2, 1},
                                           // Entry 1 decides when both are set.
                                           WalkCase{{true, false}, 4, 0, 3, 1, 2}));

TEST(Walk, NoMarkerNoWalk) {
    EXPECT_FALSE(LionWalk::From({}));
    EXPECT_FALSE(LionWalk::From({std::nullopt, std::nullopt}));
}

}  // namespace
