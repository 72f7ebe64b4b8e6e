/*
 * Writes analytics events through the real writer into a file in a temporary folder, then reads
 * the file back as JSON lines and checks what landed there. The fixture supplies a fresh folder
 * and path for a test, and the writer and the reader share nothing but that path. Reads happen
 * while the writer is still alive, so the tests also depend on events reaching the disk at once.
 * The last test uses paths that cannot be written and looks at the log instead of the file.
 */
#include "platform/analytics/LocalAnalytics.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/FullMatch.h"
#include "tests/support/JsonLines.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

using platform::LocalAnalytics;
using testsupport::ReadJsonLines;

namespace {

class LocalAnalyticsFile : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
    // Built from folder, so it has to be declared after it: members are initialised in the order
    // of their declaration.
    std::filesystem::path path = folder / LocalAnalytics::DEFAULT_FILE;
};

// ordered_json keeps the keys in the order they were written, so comparing this list checks the
// order of the fields as well as their presence.
std::vector<std::string> Keys(const nlohmann::ordered_json& line) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : line.items()) keys.push_back(key);
    return keys;
}

TEST_F(LocalAnalyticsFile, WritesEachKindAsOneLineInItsOwnForm) {
    LocalAnalytics analytics(path);
    analytics.StartUp();
    analytics.DesignEvent("Slot:AFRICA:Win");
    analytics.DesignEvent("User:SetBet", 5000);
    analytics.DesignEvent("Score", 2.5);
    analytics.ResourceEvent(platform::ResourceFlow::Sink, "Coins", 250, "Play", "CoinsBetLoose");
    analytics.Business({"USD", 199, "GemsPack", "buy_gems_01", "Shop", "", ""});
    // The missing item type must come out as a JSON null with its key kept, while the empty
    // strings of the event above are ordinary values.
    analytics.Business({"USD", 99, std::nullopt, "buy_proposal_01", "Shop", "r", "s"});
    analytics.AdEvent(platform::AdAction::FailedShow, platform::AdType::Interstitial, "admob", "");

    const auto lines = ReadJsonLines(path);
    ASSERT_EQ(lines.size(), 8u);
    using Keys_ = std::vector<std::string>;
    EXPECT_EQ(Keys(lines[0]), (Keys_{"t", "kind"}));
    EXPECT_EQ(lines[0]["kind"], "startup");
    EXPECT_EQ(Keys(lines[1]), (Keys_{"t", "kind", "id"}));
    EXPECT_EQ(lines[1]["kind"], "design");
    EXPECT_EQ(lines[1]["id"], "Slot:AFRICA:Win");
    // The type is checked apart from the value, since the JSON library holds 5000 and 5000.0 to be
    // equal.
    EXPECT_TRUE(lines[2]["value"].is_number_integer()) << lines[2].dump();
    EXPECT_EQ(lines[2]["value"], 5000);
    EXPECT_EQ(lines[3]["value"], 2.5);
    // The time differs from run to run, so it is copied from the line itself into the expected
    // object and the rest has to match exactly.
    EXPECT_EQ(lines[4],
              nlohmann::ordered_json::parse(R"({"t":")" + lines[4]["t"].get<std::string>() +
                                            R"(","kind":"resource","flow":"sink","currency":"Coins",
                          "amount":250,"itemType":"Play","itemId":"CoinsBetLoose"})"));
    EXPECT_EQ(Keys(lines[5]),
              (Keys_{"t", "kind", "currency", "amount", "itemType", "itemId", "cartType", "receipt", "signature"}));
    EXPECT_EQ(lines[5]["amount"], 199);
    EXPECT_EQ(lines[5]["itemType"], "GemsPack");
    EXPECT_TRUE(lines[6]["itemType"].is_null());
    EXPECT_EQ(lines[6]["signature"], "s");
    EXPECT_EQ(Keys(lines[7]), (Keys_{"t", "kind", "action", "adType", "network", "placement"}));
    EXPECT_EQ(lines[7]["action"], "failed show");
    EXPECT_EQ(lines[7]["adType"], "interstitial");

    const std::string iso = R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{3}Z)";
    for (const auto& line : lines)
        EXPECT_TRUE(testsupport::FullMatch(line["t"].get<std::string>(), iso)) << line.dump();
}

TEST_F(LocalAnalyticsFile, ReportsTheStartUpOnce) {
    LocalAnalytics analytics(path);
    analytics.StartUp();
    analytics.StartUp();
    EXPECT_EQ(ReadJsonLines(path).size(), 1u);
}

TEST_F(LocalAnalyticsFile, AppendsToAnEarlierRunAndIsOnDiskAfterEveryEvent) {
    // The temporary writer is destroyed at the end of this statement, so the next one opens a file
    // that already holds a line and must not truncate it.
    LocalAnalytics(path).DesignEvent("Alert:RateUs");
    LocalAnalytics analytics(path);
    analytics.DesignEvent("Alert:Error");
    // Read while the writer is still open: nothing waits in a buffer.
    const auto lines = ReadJsonLines(path);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["id"], "Alert:RateUs");
    EXPECT_EQ(lines[1]["id"], "Alert:Error");
    EXPECT_EQ(testsupport::Mode(path), 0600u);
}

TEST_F(LocalAnalyticsFile, TextThatIsNotUtf8StillMakesAValidLine) {
    LocalAnalytics analytics(path);
    // These two bytes cannot occur in UTF-8, and the JSON library by default throws when it dumps
    // such text. Just the readable start is compared, which leaves open what replaces the bad
    // bytes.
    analytics.DesignEvent("Interact:Lobby:Press:\xff\xfe");
    const auto lines = ReadJsonLines(path);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0]["id"].get<std::string>().starts_with("Interact:Lobby:Press:"));
}

TEST(LocalAnalyticsFailure, IsLoggedOnceAndNeverStopsTheCaller) {
    testsupport::TempFolder folder;
    struct Case {
        const char* name;
        std::filesystem::path path;
        const char* logged;
    };
    // The first path fails when the file is opened. The second is a Linux device that opens
    // normally and then refuses writes as if the disk were full.
    for (const Case& c : {Case{"missing folder", folder / "missing" / "analytics.jsonl", "cannot open"},
                          Case{"full device", "/dev/full", "cannot write"}}) {
        // Created before the writer, so a message logged while the writer is being constructed is
        // counted too.
        testsupport::LogCapture log;
        LocalAnalytics analytics(c.path);
        analytics.StartUp();
        for (int i = 0; i < 3; ++i) analytics.DesignEvent("Slot:AFRICA:Tech:Spin");
        analytics.ResourceEvent(platform::ResourceFlow::Source, "Coins", 1, "Play", "CoinsBetWin");
        // Five events went into the broken writer, yet one message is expected, and it must name
        // both the problem and the path.
        ASSERT_EQ(log.messages.size(), 1u) << c.name;
        EXPECT_NE(log.messages[0].find(c.logged), std::string::npos) << log.messages[0];
        EXPECT_NE(log.messages[0].find(c.path.string()), std::string::npos) << log.messages[0];
    }
}

}  // namespace
