#include "server/auth/AccountCreationLimit.h"

#include <gtest/gtest.h>

#include <string>

#include "server/core/ManualClock.h"

namespace slotserver {
namespace {

TEST(AccountCreationLimit, CountsEachAddressApartAndForgetsEndedMinutesWhenItsTableIsFull) {
    ManualClock clock(1000);
    AccountCreationLimit limit(1, clock);
    EXPECT_EQ(limit.Take("10.0.0.1"), 0);
    EXPECT_EQ(limit.Take("10.0.0.2"), 0);
    EXPECT_EQ(limit.Take("10.0.0.1"), AccountCreationLimit::WINDOW_SECONDS);
    for (std::size_t i = 2; i < AccountCreationLimit::MAX_ADDRESSES; ++i) {
        ASSERT_EQ(limit.Take("fd00::" + std::to_string(i)), 0);
    }
    // A full table refuses new addresses until its minutes end, and keeps counting the known ones.
    clock.Advance(30);
    EXPECT_EQ(limit.Take("10.0.0.3"), AccountCreationLimit::WINDOW_SECONDS);
    EXPECT_EQ(limit.Take("10.0.0.2"), 30);
    clock.Advance(30);
    EXPECT_EQ(limit.Take("10.0.0.3"), 0);
    EXPECT_EQ(limit.Take("10.0.0.1"), 0);
}

}  // namespace
}  // namespace slotserver
