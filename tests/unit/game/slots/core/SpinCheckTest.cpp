/*
 * Checks a spin result against the machine's record before it is shown. SpinCheck::Clean removes
 * the combinations that cannot be drawn, writes a log line for each, and returns the number of
 * problems found, so 0 means the result was left as it was.
 */
#include "game/slots/core/SpinCheck.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

namespace {

SlotDto Record() {
    SlotDto record;
    record.lines = {{1, 1, 1, 1, 1}, {0, 1, 3, 1, 0}};
    record.field = {3, 3, 3, 3, 3};
    // Icon 99 stands on the last reel alone, yet a combination of 99 from the left passes: known
    // icons are pooled over the reels. 31 and 52 occur just in the bonus set and do not count.
    record.reelsMap["AFRICA_STANDARD"] = {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 99}};
    record.reelsMap["AFRICA_BONUS"] = {{31, 52}};
    return record;
}

WinningIconInfo Combo(int line, int icon) {
    WinningIconInfo combo;
    combo.line = line;
    combo.icon = icon;
    combo.cnt = 3;
    combo.left = true;
    return combo;
}

SpinResult Result(std::vector<WinningIconInfo> combos, std::vector<int> offsets = {0, 0, 0, 0, 0}) {
    SpinResult result;
    result.offsets = std::move(offsets);
    result.icons = WinningIconList{std::move(combos), 0};
    return result;
}

TEST(SpinCheck, AGoodResultPassesUntouched) {
    SpinResult result = Result({Combo(0, 2), Combo(0, 99)});
    EXPECT_EQ(SpinCheck::Clean(result, Record()), 0);
    EXPECT_EQ(result.icons->list.size(), 2u);
}

TEST(SpinCheck, CombinationsItCannotShowAreDroppedWithALogLineEach) {
    testsupport::LogCapture log;
    SpinResult result = Result({Combo(0, 7), Combo(1, 1), Combo(5, 1), Combo(0, 3)});
    EXPECT_EQ(SpinCheck::Clean(result, Record()), 3);
    ASSERT_EQ(result.icons->list.size(), 1u);
    EXPECT_EQ(result.icons->list[0].icon, 3);
    ASSERT_EQ(log.messages.size(), 3u);
    EXPECT_NE(log.messages[0].find("unknown icon 7"), std::string::npos);
    EXPECT_NE(log.messages[1].find("row 3 of reel 2"), std::string::npos);
    EXPECT_NE(log.messages[2].find("line 5"), std::string::npos);
}

TEST(SpinCheck, ShortOffsetsAndUnknownViewIconsAreReported) {
    SpinResult result = Result({}, {0, 1});
    result.view = View{{{1, 2, 3}, {1, 31, 3}}};
    EXPECT_EQ(SpinCheck::Clean(result, Record()), 2) << "a bonus card value is no reel icon";
}

}  // namespace
