/*
 * Plays through the HTTP API as a game client would and reconciles the answers with sums of its
 * own and with the spins stored in the database. Admin commands, sent over a separate database
 * connection while the server runs, set up what play would rarely reach: a forced bonus, a short
 * balance, a high level. Time moves only through the manual clock, and an advance can outlast the
 * work token, so tests that jump ahead refresh it before they go on.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

#include "server/storage/Database.h"
#include "tests/integration/server/ServerFixture.h"

namespace {

using nlohmann::json;
using testsupport::ApiClient;

// The slot id in spins, the same machine as in the paths /slots/0 and /lastspin/0.
constexpr int AFRICA = 0;

class Session : public testsupport::ServerFixture {};

// Sums over all players in the database, so it equals one player's spins only where a test has a
// single player. Without any rows it gives 0.
int SpinsCounted(const slotserver::StorageSettings& db) {
    slotserver::Database connection(db);
    return connection.Read([&] {
        slotserver::Statement& count = connection.Prepare("SELECT coalesce(sum(spins), 0) FROM machine_states");
        count.Step();
        return static_cast<int>(count.Int(0));
    });
}

// What the client's card game tallies from a bonus result: three taps to
// start, coin cards add value × bet, extra-tap cards add taps, multiplier
// cards multiply. Fails when the sequence does not use the taps up exactly.
int64_t ClientBonusTally(const json& result, int64_t bet) {
    const std::vector<int> cards = result["bonusCards"]["array"];
    const std::vector<int> sequence = result["bonusSequence"];
    // With a bet of 10 and the cards 5, 32, 53, 2, 4 the taps go 2, 3, 2, 1, 0: card 32 uses one
    // and adds two. The coins come to 50 + 20 + 40 = 110, and the multiplier of 3 makes it 330.
    int taps = 3;
    int64_t collected = 0;
    int64_t multiplier = 1;
    // The sequence holds positions in `cards`, not card values; at() throws on one out of range.
    for (int index : sequence) {
        EXPECT_GT(taps, 0) << "a reveal without a tap left";
        --taps;
        const int value = cards.at(static_cast<std::size_t>(index));
        // Up to 10 is a coin card, 31 to 39 add 1 to 9 taps and 51 to 59 multiply by 1 to 9. Any
        // other value uses up its tap and changes nothing else.
        if (value <= 10)
            collected += value * bet;
        else if (value >= 31 && value <= 39)
            taps += value - 30;
        else if (value >= 51 && value <= 59)
            multiplier *= value - 50;
    }
    EXPECT_EQ(taps, 0) << "taps left when the sequence ended";
    // The multiplier applies to the whole sum, including coins revealed after the multiplier card.
    return collected * multiplier;
}

TEST_P(Session, ANewPlayerGetsRecordSlotsMachineAndACompleteFirstResult) {
    auto player = NewPlayer();
    const json record = player->Player();
    EXPECT_EQ(record["balance"], settings.startingBalance);
    EXPECT_EQ(record["cristalBalance"], settings.startingGems);
    EXPECT_EQ(record["level"], 1);
    EXPECT_EQ(record["experience"], 0);
    EXPECT_EQ(record["realPriceType"], "STANDARD");
    EXPECT_TRUE(record["unFinishedBonusSlotId"].is_null());

    const json slots = ApiClient::Json(player->Get("/slots"));
    ASSERT_EQ(slots.size(), 5u);
    EXPECT_EQ(slots[0]["type"], "AFRICA");
    for (const json& entry : slots) EXPECT_TRUE(entry["active"]) << entry.dump();

    const json slot = ApiClient::Json(player->Get("/slots/0"));
    EXPECT_EQ(slot["type"], "AFRICA");
    EXPECT_FALSE(slot["bets"].empty());
    EXPECT_TRUE(slot["reelsMap"].contains("AFRICA_STANDARD"));

    // Asked before any spin: the machine must already have a full result to show, with the
    // untouched starting balance.
    const json last = ApiClient::Json(player->Get("/lastspin/0"));
    EXPECT_EQ(last["currMode"], "STANDARD");
    EXPECT_TRUE(last["nextModes"].is_object());
    EXPECT_EQ(last["balance"], settings.startingBalance);
}

TEST_P(Session, AThousandSpinsReconcileTheBalanceSpinBySpin) {
    auto player = NewPlayer();
    const int bet = ApiClient::Json(player->Get("/slots/0"))["bets"][0];
    // Read from the server once; from here on the test keeps its own balance and compares each
    // answer with it.
    int64_t balance = player->Player()["balance"];
    int64_t experience = 0;
    json result;
    int spun = 0;
    for (int i = 0; i < 1000; ++i) {
        result = player->Spin(AFRICA, bet);
        ASSERT_TRUE(result.is_object()) << "spin " << i;
        if (result["type"] == "SHORT_MONEY") {
            EXPECT_EQ(result["balance"], balance);
            break;
        }
        // Only a standard spin costs the bet and earns experience. With a bet of 10 and a win of
        // 25 the balance rises by 15 in standard mode and by 25 in another.
        const bool standard = result["currMode"] == "STANDARD";
        balance += (standard ? -bet : 0) + result["win"].get<int64_t>();
        experience += standard ? bet * settings.experiencePerCoin : 0;
        // Stops at the first difference, since the later balances would all be off by the same
        // amount.
        ASSERT_EQ(result["balance"], balance) << "spin " << i << " " << result.dump();
        ASSERT_EQ(result["exp"], experience) << "spin " << i;
        ++spun;
    }
    EXPECT_EQ(player->Player()["balance"], balance);
    EXPECT_EQ(SpinsCounted(storage.Settings()), spun);
    const json last = ApiClient::Json(player->Get("/lastspin/0"));
    EXPECT_EQ(last["offsets"], result["offsets"]);
    EXPECT_EQ(last["balance"], balance);
}

TEST_P(Session, ConcurrentSpinsOfOneAccountAreAllCountedOnce) {
    auto owner = NewPlayer();
    const int bet = ApiClient::Json(owner->Get("/slots/0"))["bets"][0];
    const int64_t start = owner->Player()["balance"];
    constexpr int DEVICES = 8;
    constexpr int SPINS = 25;
    // Atomic because all device threads add to them.
    std::atomic<int64_t> net = 0;
    std::atomic<int> spun = 0;
    std::vector<std::thread> devices;
    for (int d = 0; d < DEVICES; ++d) {
        devices.emplace_back([&] {
            // A connection for each thread, all with the owner's work token, so the server sees
            // one account spinning from eight places.
            ApiClient device("127.0.0.1", server.Port());
            const httplib::Headers headers = ApiClient::Headers(owner->WorkBearer());
            const std::string body = json{{"slotId", "0"}, {"bet", std::to_string(bet)}}.dump();
            const std::string spin = std::string(ApiClient::BASE) + "/spin";
            for (int i = 0; i < SPINS; ++i) {
                const json result = ApiClient::Json(device.Send("POST", spin, headers, body));
                // Skipped answers are not lost on the test: the count below must reach 8 × 25 =
                // 200.
                if (!result.is_object() || result["type"] == "SHORT_MONEY") continue;
                net += result["win"].get<int64_t>() - (result["currMode"] == "STANDARD" ? bet : 0);
                ++spun;
            }
        });
    }
    for (std::thread& device : devices) device.join();
    EXPECT_EQ(spun, DEVICES * SPINS);
    // The order of the spins is unknown, so only the sum can be checked. A balance overwritten by
    // a parallel spin would differ from it.
    EXPECT_EQ(owner->Player()["balance"], start + net);
    EXPECT_EQ(SpinsCounted(storage.Settings()), DEVICES * SPINS);
}

TEST_P(Session, AForcedBonusRoundIsPlayedForFreeAndPaysWhatTheClientTallies) {
    auto player = NewPlayer();
    const int bet = ApiClient::Json(player->Get("/slots/0"))["bets"][0];
    // The forced outcome applies to the player's coming spin, which triggers the round; the spin
    // after that plays it.
    Admin([](slotserver::AdminCommands& admin, int64_t id) { admin.Force(id, "AFRICA", "bonus"); });

    const json trigger = player->Spin(AFRICA, bet);
    ASSERT_TRUE(trigger["nextModes"]["bonus"]) << trigger.dump();
    // Names the slot as long as the round is open and is null again once it has been played.
    EXPECT_EQ(player->Player()["unFinishedBonusSlotId"], AFRICA);

    const json bonus = player->Spin(AFRICA, bet);
    EXPECT_EQ(bonus["currMode"], "BONUS");
    // The balance grows by the win alone: the bet sent with the bonus spin is not taken.
    EXPECT_EQ(bonus["balance"], trigger["balance"].get<int64_t>() + bonus["win"].get<int64_t>());
    EXPECT_EQ(bonus["bonusWin"], ClientBonusTally(bonus, bet));
    EXPECT_TRUE(player->Player()["unFinishedBonusSlotId"].is_null());
}

TEST_P(Session, AStandardBetAboveTheBalanceSpinsNothing) {
    auto player = NewPlayer();
    const int bet = ApiClient::Json(player->Get("/slots/0"))["bets"][0];
    // One coin short, the highest balance that still does not cover the bet.
    Admin([&](slotserver::AdminCommands& admin, int64_t id) { admin.SetBalance(id, bet - 1); });
    const json before = ApiClient::Json(player->Get("/lastspin/0"));
    const json shortage = player->Spin(AFRICA, bet);
    EXPECT_EQ(shortage["type"], "SHORT_MONEY");
    EXPECT_EQ(shortage["balance"], bet - 1);
    for (const char* earlier : {"view", "offsets", "currMode", "savedWin", "nextModes"}) {
        EXPECT_FALSE(shortage.contains(earlier)) << "nothing of an earlier spin: " << earlier;
    }
    // The refused spin must not replace the stored last result, nor count as a spin.
    EXPECT_EQ(ApiClient::Json(player->Get("/lastspin/0"))["offsets"], before["offsets"]);
    EXPECT_EQ(SpinsCounted(storage.Settings()), 0);
}

TEST_P(Session, TheTimedRewardPaysLevelTimesFiftyThousandOncePerInterval) {
    auto player = NewPlayer();
    Admin([](slotserver::AdminCommands& admin, int64_t id) { admin.SetLevel(id, 12); });
    const int64_t balance = player->Player()["balance"];

    const json rewarded = ApiClient::Json(player->Post("/gettimedreward", {}));
    // Level 12 pays 12 × 50000 = 600000.
    EXPECT_EQ(rewarded["balance"], balance + 12 * 50000);
    // The clock starts at midnight and has not moved, so 04:00 means an interval of four hours.
    EXPECT_EQ(rewarded["nextTimedReward"], "2026-01-01T04:00:00Z");

    // One second early is refused and the exact second is accepted, so the interval's end is
    // inclusive.
    clock.Advance(settings.timedRewardSeconds - 1);
    // Without the refresh the request would fail on its token and not on the reward's interval.
    ASSERT_EQ(player->Refresh()->status, 200);  // the work token has expired meanwhile
    EXPECT_EQ(player->Post("/gettimedreward", {})->status, 400);
    EXPECT_EQ(player->Player()["balance"], balance + 12 * 50000);
    clock.Advance(1);
    // Two rewards in all, 1200000; the refused try neither paid nor started the interval again.
    EXPECT_EQ(ApiClient::Json(player->Post("/gettimedreward", {}))["balance"], balance + 2 * 12 * 50000);
}

TEST_P(Session, ARenameIsStoredAndABadNameChangesNothing) {
    auto player = NewPlayer();
    // A letter outside ASCII must come back unchanged through JSON and the database.
    EXPECT_EQ(player->Post("/setname", {{"name", "Zoë"}})->status, 200);
    EXPECT_EQ(player->Player()["name"], "Zoë");
    EXPECT_EQ(player->Post("/setname", {{"name", std::string(21, 'a')}})->status, 400);
    EXPECT_EQ(player->Player()["name"], "Zoë");
}

TEST_P(Session, AnExpiredWorkTokenIsRefusedUntilTheRefreshGivesANewPair) {
    auto player = NewPlayer();
    // Kept aside because Refresh gives the client a new pair; the old token is tried again below
    // and must no longer work.
    const std::string oldRefresh = player->RefreshBearer();
    clock.Advance(settings.workTokenSeconds + 1);
    EXPECT_EQ(player->Get("/player")->status, 401);
    ASSERT_EQ(player->Refresh()->status, 200);
    EXPECT_EQ(player->Get("/player")->status, 200);
    // The body is a single zero byte. It needs the constructor with a count, as a string made from
    // the literal \"\\0\" would be empty.
    const httplib::Result reused = player->Send("POST", std::string(ApiClient::BASE) + "/auth/refresh",
                                                ApiClient::Headers(oldRefresh), std::string(1, '\0'));
    EXPECT_EQ(reused->status, 401);
}

TEST_P(Session, TheAccessLogNamesRequestsButNoSecret) {
    auto player = NewPlayer();
    player->Player();
    player->Post("/purchase", {{"purchaseId", "buy_gems_01"}, {"receipt", "secret-receipt"}, {"transactionID", "T"}});
    // %0A decodes to a line feed. Written to the log as it is, the rest of the path would start a
    // line that looks like an entry, which is why the search below begins with a newline.
    player->Send("GET", std::string(ApiClient::BASE) + "/x%0A2026-01-01T00:00:00Z req=1 GET /forged 200", {}, "");
    server.Stop();  // a request's line is written after its answer has gone out
    std::ifstream file(dir.File("access.log"));
    std::stringstream log;
    log << file.rdbuf();
    EXPECT_NE(log.str().find("GET /slots-app/api/player 200"), std::string::npos);
    EXPECT_NE(log.str().find("POST /slots-app/api/purchase 400"), std::string::npos);
    EXPECT_EQ(log.str().find("\n2026-01-01T00:00:00Z req=1 GET /forged"), std::string::npos) << "a line from a path";
    // substr(7) drops the seven characters of \"Bearer \", so the token itself is searched for and
    // would be found without its prefix too.
    for (const std::string& secret :
         {settings.clientCredentials, player->WorkBearer().substr(7), std::string("secret-receipt")}) {
        EXPECT_EQ(log.str().find(secret), std::string::npos) << secret;
    }
}

SERVER_TESTS_ON_EVERY_STORAGE(Session);

}  // namespace
