/*
 * Checks the conversion of a colour channel to a byte: 0.5 * 255 = 127.5 rounds up to 128, values
 * outside 0 to 1 are clamped, and NaN becomes 0.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/math/Color.h"

using engine::Color;

TEST(Color, ChannelsBecomeRoundedBytesAndOutOfRangeOrNaNValuesAreClamped) {
    const struct {
        float channel;
        int byte;
    } cases[] = {{0, 0},
                 {1, 255},
                 {0.5f, 128},
                 {-0.2f, 0},
                 {1.7f, 255},
                 {std::numeric_limits<float>::quiet_NaN(), 0},
                 {std::numeric_limits<float>::infinity(), 255}};
    for (const auto& c : cases) EXPECT_EQ(Color::ToByte(c.channel), c.byte) << c.channel;
}
