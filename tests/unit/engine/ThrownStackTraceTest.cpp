/*
 * Checks that a stack trace taken inside a catch block describes the place of the throw, and that
 * a later throw replaces the earlier one.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace {

using engine::Log;

TEST(ThrownStackTrace, TellsWhereTheStandardLibraryThrew) {
    std::string trace;
    try {
        const std::vector<int> empty;
        static_cast<void>(empty.at(3));
    } catch (const std::out_of_range&) {
        trace = Log::ThrownStackTrace();
    }
    EXPECT_NE(trace.find("libstdc++"), std::string::npos) << trace;
}

// Kept out of line so that this throw has a stack frame of its own, unlike the one written
// directly in the test.
[[gnu::noinline]] void ThrowFromElsewhere() { throw std::runtime_error("elsewhere"); }

// Without a line break, find gives npos and the whole text is returned.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

TEST(ThrownStackTrace, FollowsTheLatestThrow) {
    std::string first;
    std::string second;
    try {
        ThrowFromElsewhere();
    } catch (const std::runtime_error&) {
        first = Log::ThrownStackTrace();
    }
    try {
        throw std::runtime_error("here");
    } catch (const std::runtime_error&) {
        second = Log::ThrownStackTrace();
    }
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_NE(FirstLine(first), FirstLine(second));
}

}  // namespace
