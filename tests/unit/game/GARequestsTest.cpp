/*
 * Checks the analytics events the game reports, by sending them through the local service and
 * reading back the JSON lines it writes. The service and the slot id source are static state of
 * the reporter, so the fixture installs them before each test and removes them after. One table
 * covers the single operations, while two parameterised suites cover the choice of event for a win
 * and the amounts and item types of purchases. The last test reports with no service installed.
 */
#include "game/services/GARequests.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/analytics/LocalAnalytics.h"
#include "tests/support/JsonLines.h"
#include "tests/support/TempFolder.h"

using Json = nlohmann::ordered_json;

namespace {

// Each case reports through the local service into a fresh file and checks
// the lines written, without their time stamps.
class AnalyticsEvents : public ::testing::Test {
protected:
    // The slot id comes from a callback rather than an argument. The fixed 3 is what appears in
    // the InteractSlots identifier, Interact:Slots:3:BetUp.
    void SetUp() override {
        GARequests::Start(std::make_shared<platform::LocalAnalytics>(path));
        GARequests::SetSlotIdSource([] { return std::string("3"); });
    }
    // Both are static, so leaving them set would let later tests write into this test's file or
    // see its slot id.
    void TearDown() override {
        GARequests::Stop();
        GARequests::SetSlotIdSource({});
    }
    // The lines after the start-up line.
    std::vector<Json> Events() {
        // Reads the whole file each time, so it returns everything reported since SetUp. The first
        // line must be the start-up line; it is checked and dropped, and so is the time stamp,
        // which differs from run to run.
        std::vector<Json> lines = testsupport::ReadJsonLines(path);
        EXPECT_FALSE(lines.empty());
        // The expectation above does not stop the test, and front() on an empty vector is
        // undefined, hence the early return.
        if (lines.empty()) return {};
        EXPECT_EQ(lines.front()["kind"], "startup");
        lines.erase(lines.begin());
        for (Json& line : lines) line.erase("t");
        return lines;
    }

    // Must stay declared before the path, which is built from it during construction.
    testsupport::TempFolder folder;
    std::filesystem::path path = folder / "analytics.jsonl";
};

// Has no value field at all, which is not the same as a value of 0: a line that carries one does
// not compare equal.
Json Design(const std::string& id) { return {{"kind", "design"}, {"id", id}}; }
Json Design(const std::string& id, int value) { return {{"kind", "design"}, {"id", id}, {"value", value}}; }
Json Resource(const char* flow, const char* currency, long amount, const char* itemType, const char* itemId) {
    // The ordered JSON type keeps its fields in insertion order and compares them in that order,
    // so these must stand in the order the service writes them.
    return {{"kind", "resource"}, {"flow", flow},         {"currency", currency},
            {"amount", amount},   {"itemType", itemType}, {"itemId", itemId}};
}

// One call to the reporter with the lines it must write. The operation name only labels a failure.
struct EventCase {
    const char* operation;
    std::function<void()> report;
    std::vector<Json> lines;
};

TEST_F(AnalyticsEvents, EachOperationWritesItsExactIdentifierAndValues) {
    // Identifiers are spelled out in full, not built from parts, so a change to a separator, a
    // prefix or the letter case shows up here. Slot names pass through unchanged: AFRICA and
    // Africa stay distinct.
    const std::vector<EventCase> cases = {
        {"StartSlot", [] { GARequests::StartSlot("AFRICA"); }, {Design("Slot:Start:AFRICA")}},
        {"Spin", [] { GARequests::Spin("VIKINGS"); }, {Design("Slot:VIKINGS:Tech:Spin")}},
        {"SetBet", [] { GARequests::SetBet(25000); }, {Design("User:SetBet", 25000)}},
        {"Win", [] { GARequests::Win("AFRICA"); }, {Design("Slot:AFRICA:Win")}},
        {"FakeWin", [] { GARequests::FakeWin("AFRICA"); }, {Design("Slot:AFRICA:FakeWin")}},
        {"Loose", [] { GARequests::Loose("AFRICA"); }, {Design("Slot:AFRICA:Loose")}},
        {"BigWin", [] { GARequests::BigWin("SISTERS"); }, {Design("Slot:SISTERS:BigWin")}},
        {"BonusGame", [] { GARequests::BonusGame("CARNIVAL"); }, {Design("Slot:CARNIVAL:Tech:BonusGame")}},
        {"FreeSpin", [] { GARequests::FreeSpin("HEAVENHELL", 12); }, {Design("Slot:HEAVENHELL:Tech:FreeSpin:12")}},
        {"Respin", [] { GARequests::Respin("Africa"); }, {Design("Slot:Africa:Tech:Respin")}},
        {"FirstSlot", [] { GARequests::FirstSlot("AFRICA"); }, {Design("User:AB:FirstSlot:AFRICA")}},
        {"LevelUp", [] { GARequests::LevelUp(7); }, {Design("User:LevelUp", 7)}},
        {"SetName", [] { GARequests::SetName(); }, {Design("User:SetName")}},
        {"SetPicture", [] { GARequests::SetPicture(); }, {Design("User:SetPicture")}},
        {"NoMoney", [] { GARequests::NoMoney(); }, {Design("Alert:NoMoney")}},
        {"RateUs", [] { GARequests::RateUs(); }, {Design("Alert:RateUs")}},
        {"Error", [] { GARequests::Error(); }, {Design("Alert:Error")}},
        {"UnlockSlot", [] { GARequests::UnlockSlot(); }, {Design("Alert:UnlockSlot")}},
        {"SocialConect", [] { GARequests::SocialConect(); }, {Design("Alert:SocialConect")}},
        {"Connect", [] { GARequests::Connect(true); }, {Design("Social:Connect:Enable")}},
        {"Disconnect", [] { GARequests::Connect(false); }, {Design("Social:Connect:Disable")}},
        {"ProfileSelect", [] { GARequests::ProfileSelect(); }, {Design("Alert:ProfileSelect")}},
        {"InteractProfileSelect",
         [] { GARequests::InteractProfileSelect("ToFBAcc"); },
         {Design("Interact:ProfileSelect:ToFBAcc")}},
        {"ProfileSelectButton",
         [] { GARequests::ProfileSelectButton("CloseProfile"); },
         {Design("Interact:ProfileSelect:CloseProfile")}},
        {"UnlockSlotButton",
         [] { GARequests::UnlockSlotButton("PlayNow_VIKINGS"); },
         {Design("Interact:UnlockSlot:Press:PlayNow_VIKINGS")}},
        {"LobbyPress", [] { GARequests::LobbyPress("OpenShop_Gems"); }, {Design("Interact:Lobby:Press:OpenShop_Gems")}},
        {"LobbySwipe", [] { GARequests::LobbySwipe("right"); }, {Design("Interact:Lobby:Swipe:right")}},
        {"SettingsPress",
         [] { GARequests::SettingsPress("SetOffMusic"); },
         {Design("Interact:Settings:Press:SetOffMusic")}},
        {"ShopPress",
         [] { GARequests::ShopPress("TryBuy_ProductHard"); },
         {Design("Interact:Shop:Press:TryBuy_ProductHard")}},
        {"InteractSlots", [] { GARequests::InteractSlots("BetUp"); }, {Design("Interact:Slots:3:BetUp")}},
        {"CoinsBetLoose",
         [] { GARequests::CoinsBetLoose(500); },
         {Resource("sink", "Coins", 500, "Play", "CoinsBetLoose")}},
        {"CoinsBetWin",
         [] { GARequests::CoinsBetWin(1200); },
         {Resource("source", "Coins", 1200, "Play", "CoinsBetWin")}},
        {"GemsCoins", [] { GARequests::GemsCoins(40); }, {Resource("sink", "Gems", 40, "Shop", "GemsCoins")}},
        {"CoinsGems",
         [] { GARequests::CoinsGems(3000000); },
         {Resource("source", "Coins", 3000000, "Shop", "CoinsGems")}},
        {"AdRequest",
         [] { GARequests::Ad(platform::AdAction::Request, platform::AdType::RewardedVideo); },
         {{{"kind", "ad"},
           {"action", "request"},
           {"adType", "rewarded video"},
           {"network", "admob"},
           {"placement", ""}}}},
        {"AdLoaded",
         [] { GARequests::Ad(platform::AdAction::Loaded, platform::AdType::Interstitial); },
         {{{"kind", "ad"}, {"action", "loaded"}, {"adType", "interstitial"}, {"network", "admob"}, {"placement", ""}}}},
    };
    // Every case reports into the same file before it is read, so lines are matched to cases by
    // position alone.
    for (const EventCase& c : cases) c.report();
    const std::vector<Json> lines = Events();
    // Must stop the test on a mismatch: an operation that wrote no line or two would shift all
    // later pairs, and the loop could index past the end.
    ASSERT_EQ(lines.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The positional match works only while each case stands for exactly one line.
        ASSERT_EQ(cases[i].lines.size(), 1u);
        EXPECT_EQ(lines[i], cases[i].lines[0]) << cases[i].operation;
    }
}

// A win and the bet it is compared with, and the complete list of lines expected, in order.
struct WinCase {
    const char* name;
    long win;
    long appliedBet;
    std::vector<Json> lines;
};

class WinClassification : public AnalyticsEvents, public ::testing::WithParamInterface<WinCase> {};

TEST_P(WinClassification, ReportsTheCoinsThenHowTheWinComparesWithTheBet) {
    // A win of 250 on a bet of 100 reports the coins and then Win; 40 on 100 reports the coins and
    // then FakeWin. A win equal to the bet reports only the coins, and a win of 0 reports only
    // Loose, with no coins line.
    GARequests::CheckGAWin("AFRICA", GetParam().win, GetParam().appliedBet);
    EXPECT_EQ(Events(), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Spins, WinClassification,
    ::testing::Values(WinCase{"Nothing", 0, 100, {Design("Slot:AFRICA:Loose")}},
                      WinCase{"MoreThanTheBet",
                              250,
                              100,
                              {Resource("source", "Coins", 250, "Play", "CoinsBetWin"), Design("Slot:AFRICA:Win")}},
                      WinCase{"LessThanTheBet",
                              40,
                              100,
                              {Resource("source", "Coins", 40, "Play", "CoinsBetWin"), Design("Slot:AFRICA:FakeWin")}},
                      WinCase{"TheBetBack", 100, 100, {Resource("source", "Coins", 100, "Play", "CoinsBetWin")}}),
    [](const auto& info) { return info.param.name; });

// A price as the price list gives it and the whole cents that must be reported.
struct BuyCase {
    const char* priceType;
    double price;
    int cents;
    // Held as JSON rather than text so that a case can expect null.
    Json itemType;
};

class Purchases : public AnalyticsEvents, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(Purchases, ReportTheConfirmedPurchaseInCentsWithThePriceListsItemType) {
    GARequests::Buy("buy_gems_02", GetParam().priceType, GetParam().price);
    const Json expected = {{"kind", "business"},
                           {"currency", "USD"},
                           {"amount", GetParam().cents},
                           {"itemType", GetParam().itemType},
                           {"itemId", "buy_gems_02"},
                           {"cartType", "Shop"},
                           {"receipt", ""},
                           {"signature", ""}};
    // Comparing whole lists also proves that a purchase writes one line and nothing more.
    EXPECT_EQ(Events(), std::vector<Json>{expected});
}

// In doubles 0.29 * 100 is just under 29 and 19.99 * 100 just under 1999, so cutting off the
// fraction would give 28 and 1998; these cases need rounding. The lower-case standard shows that
// price types are matched by exact case, and a type without an item type of its own yields null.
INSTANTIATE_TEST_SUITE_P(PriceLists, Purchases,
                         ::testing::Values(BuyCase{"STANDARD", 4.99, 499, "GemsPack"},
                                           BuyCase{"BONUS", 1.99, 199, "GemsPackBonus"},
                                           BuyCase{"SALE", 0.29, 29, "GemsPackSale"},
                                           BuyCase{"PROPOSAL", 9.99, 999, nullptr},
                                           BuyCase{"standard", 19.99, 1999, nullptr}));

// Uses no fixture, so no service is ever started here. Stopping first makes the test independent
// of what ran before and shows that a stop without a start is allowed.
TEST(AnalyticsWithoutService, EventsAreDroppedQuietly) {
    GARequests::Stop();
    GARequests::Spin("AFRICA");
    GARequests::Buy("buy_gems_01", "STANDARD", 1.99);
    // The slot id source is unset here too, so this also covers building that identifier without
    // one.
    GARequests::InteractSlots("Spin");
    EXPECT_EQ(GARequests::Service(), nullptr);
}

}  // namespace
