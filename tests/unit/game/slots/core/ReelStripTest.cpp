/*
 * Reads the visible window of a reel strip, wrapping past the strip's end. An offset inside the
 * strip is used as it is; any other offset makes Window ask the pick callback for a start and
 * raise the outside flag. The flag's pointer may be left out.
 */
#include "game/slots/core/ReelStrip.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;

const std::vector<int> STRIP{1, 2, 3, 4, 5};

struct WindowCase {
    int offset;
    std::size_t picked;  // what the random pick answers
    std::vector<int> ids;
    bool outside;
};

class Window : public ::testing::TestWithParam<WindowCase> {};

TEST_P(Window, ReadsFromTheOffsetModuloTheStripOrFromARandomStart) {
    bool outside = false;
    // A fixed answer stands in for the random choice, so the expected icons are exact.
    const auto pick = [](std::size_t) { return GetParam().picked; };
    EXPECT_EQ(ReelStrip::Window(STRIP, GetParam().offset, 3, pick, &outside), GetParam().ids);
    EXPECT_EQ(outside, GetParam().outside);
}

// Offset 3 reads entries 3, 4 and 0, giving 4, 5, 1. Offset -1 is replaced by the picked 4 and
// reads 4, 0 and 1.
INSTANTIATE_TEST_SUITE_P(Offsets, Window,
                         ::testing::Values(WindowCase{0, 9, {1, 2, 3}, false}, WindowCase{3, 9, {4, 5, 1}, false},
                                           WindowCase{4, 9, {5, 1, 2}, false},
                                           // The strip's length is outside it: a random start, not entry 0.
                                           WindowCase{5, 2, {3, 4, 5}, true}, WindowCase{-1, 4, {5, 1, 2}, true},
                                           WindowCase{1000, 1, {2, 3, 4}, true}));

TEST(Window, AnEmptyStripShowsNothing) {
    EXPECT_TRUE(ReelStrip::Window({}, 0, 3, [](std::size_t) { return 0u; }).empty());
}

TEST(Window, AWindowLongerThanTheStripWrapsMoreThanOnce) {
    EXPECT_THAT(ReelStrip::Window({7, 8}, 1, 5, [](std::size_t) { return 0u; }), ElementsAre(8, 7, 8, 7, 8));
}

}  // namespace
