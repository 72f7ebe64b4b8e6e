/*
 * Checks the gate that holds calls back until it is opened and runs them at once afterwards.
 */
#include "game/net/PendingCalls.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PendingCalls, ClosedCallsWaitAndRunInOrderWhenOpenedIncludingThoseTheyMake) {
    PendingCalls calls(false);
    std::string ran;
    calls.Run([&] { ran += "a"; });
    calls.Run([&] {
        ran += "b";
        // Queued while Open is already running the waiting calls, and still run by that same Open,
        // after "b".
        calls.Run([&] { ran += "c"; });
    });
    EXPECT_EQ(ran, "");
    EXPECT_TRUE(calls.HasWaiting());

    calls.Open();
    EXPECT_EQ(ran, "abc");
    EXPECT_FALSE(calls.HasWaiting());
    calls.Open();
    EXPECT_EQ(ran, "abc");
}

TEST(PendingCalls, OpenCallsRunAtOnce) {
    PendingCalls calls(true);
    int ran = 0;
    calls.Run([&] { ++ran; });
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(calls.HasWaiting());
}

}  // namespace
