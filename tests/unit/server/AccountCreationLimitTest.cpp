/*
 * Checks how account creations are limited per address, with a limit of one per window and a clock
 * that moves only when the test says so. Take answers 0 when it accepts a creation, otherwise the
 * seconds to wait. The clock stands still while addresses are added, so their windows all end
 * together.
 */
#include "server/auth/AccountCreationLimit.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "server/core/ManualClock.h"

namespace slotserver {
namespace {

// The i-th IPv6 host, each in a /64 of its own.
std::string AnotherHost(std::size_t i) {
    std::ostringstream address;
    // The index fills the third and fourth groups, so 0x10002 gives fd00:0:1:2::1.
    address << "fd00:0:" << std::hex << (i >> 16) << ':' << (i & 0xFFFF) << "::1";
    return address.str();
}

TEST(AccountCreationLimit, CountsEachAddressApartAndForgetsEndedMinutesWhenItsTableIsFull) {
    ManualClock clock(1000);
    AccountCreationLimit limit(1, clock);
    EXPECT_EQ(limit.Take("10.0.0.1"), 0);
    EXPECT_EQ(limit.Take("10.0.0.2"), 0);
    EXPECT_EQ(limit.Take("10.0.0.1"), AccountCreationLimit::WINDOW_SECONDS);
    // Starts at 2 because the two IPv4 addresses above already hold places in the table.
    for (std::size_t i = 2; i < AccountCreationLimit::MAX_ADDRESSES; ++i) {
        ASSERT_EQ(limit.Take(AnotherHost(i)), 0);
    }
    // A full table refuses new addresses until its minutes end, and keeps counting the known ones.
    clock.Advance(30);
    EXPECT_EQ(limit.Take("10.0.0.3"), AccountCreationLimit::WINDOW_SECONDS);
    EXPECT_EQ(limit.Take("10.0.0.2"), 30);
    clock.Advance(30);
    EXPECT_EQ(limit.Take("10.0.0.3"), 0);
    EXPECT_EQ(limit.Take("10.0.0.1"), 0);
}

TEST(AccountCreationLimit, CountsAnIPv6HostByItsSlash64AndEveryIPv4AddressApart) {
    ManualClock clock(1000);
    AccountCreationLimit limit(1, clock);
    EXPECT_EQ(limit.Take("2001:db8:1:2::1"), 0);
    EXPECT_EQ(limit.Take("2001:db8:1:2:ffff:ffff:ffff:ffff"), AccountCreationLimit::WINDOW_SECONDS);
    EXPECT_EQ(limit.Take("2001:db8:1:3::1"), 0);
    // IPv4-mapped addresses share their first 64 bits, so grouping them by /64 would count them as
    // one host.
    EXPECT_EQ(limit.Take("::ffff:10.0.0.1"), 0);
    EXPECT_EQ(limit.Take("::ffff:10.0.0.2"), 0);
    EXPECT_EQ(limit.Take("10.0.0.1"), 0);
}

}  // namespace
}  // namespace slotserver
