/*
 * Maps a ship's place on its course to an angle and finds the shorter way to turn there.
 */
#include "game/slots/themes/vikings/ShipCourse.h"

#include <gtest/gtest.h>

namespace {

struct PlaceCase {
    int shipPos;
    float angle;
};

class Places : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(Places, EachPlaceHasItsAngle) { EXPECT_EQ(ShipCourse::AngleOf(GetParam().shipPos), GetParam().angle); }

INSTANTIATE_TEST_SUITE_P(Course, Places,
                         ::testing::Values(PlaceCase{0, 82}, PlaceCase{4, 2}, PlaceCase{5, -19}, PlaceCase{8, -82}));

// Places run from 0 to 8; one step beyond either end gives no angle at all, rather than 0, which
// could pass for a real one.
TEST(ShipCourse, NoPlaceOutsideTheCourse) {
    EXPECT_FALSE(ShipCourse::AngleOf(-1));
    EXPECT_FALSE(ShipCourse::AngleOf(9));
}

struct TurnCase {
    float from, to, expected;
};

class Turns : public ::testing::TestWithParam<TurnCase> {};

TEST_P(Turns, TurnsTheShortWayRound) {
    EXPECT_FLOAT_EQ(ShipCourse::ShortestTo(GetParam().from, GetParam().to), GetParam().expected);
}

// The result continues from the start angle and is not brought back into one turn: 350 to 10 goes
// on by 20 to 370, and 720 to -2 goes back by 2 to 718.
INSTANTIATE_TEST_SUITE_P(Course, Turns,
                         ::testing::Values(TurnCase{0, 82, 82}, TurnCase{-82, 82, 82}, TurnCase{350, 10, 370},
                                           TurnCase{10, 350, -10}, TurnCase{720, -2, 718}));

}  // namespace
