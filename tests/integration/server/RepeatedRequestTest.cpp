/*
 * Checks that a request sent under a key takes effect once however often it is repeated, and that
 * the repeat gets the first answer back. The tests hold two views against each other: the HTTP
 * results of PostOnce, and the figures that Stored and Figure read from the database past the
 * server. Repeats come one after another, from several threads at once, after a restart and after
 * the keeping time has run out.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <thread>
#include <vector>

#include "server/game/KeptAnswers.h"
#include "tests/integration/server/ServerFixture.h"

namespace {

using nlohmann::json;
using testsupport::ApiClient;

// The figures a repeated request must leave as they were; spins are summed over an account's
// machines.
struct Applied {
    int64_t balance = 0;
    int64_t gems = 0;
    int64_t spins = 0;
    std::string name;
};

// One request that changes money, as the game sends it.
struct MoneyRequest {
    const char* name;
    const char* path;
    // Left empty for the spin, whose bet has to be asked of the server at run time.
    std::map<std::string, std::string> members;
};

class RepeatedRequest : public testsupport::ServerFixture {
protected:
    Applied Stored() {
        slotserver::Database db(storage.Settings());
        return db.Read([&] {
            // The left join and the coalesce give an account without any machine state a spin
            // count of 0, where an inner join would drop its row.
            slotserver::Statement& select = db.Prepare(
                "SELECT a.balance, a.gems, coalesce(sum(m.spins), 0), a.name FROM accounts a "
                "LEFT JOIN machine_states m ON m.account_id = a.id GROUP BY a.id, a.balance, a.gems, a.name");
            EXPECT_TRUE(select.Step());
            return Applied{select.Int(0), select.Int(1), select.Int(2), select.Text(3)};
        });
    }

    // The one number a query of the whole database gives.
    int64_t Figure(const char* sql) {
        slotserver::Database db(storage.Settings());
        return db.Read([&] {
            // The query must give a row with a number in its first column; an aggregate without
            // GROUP BY does so even on empty tables.
            slotserver::Statement& select = db.Prepare(sql);
            EXPECT_TRUE(select.Step());
            return select.Int(0);
        });
    }

    // Takes the bet from the slot's own list, so the tests hold whatever bets are configured. It
    // is passed as text because the members are a map of strings.
    std::map<std::string, std::string> SpinAtFirstBet(ApiClient& player) {
        const int bet = ApiClient::Json(player.Get("/slots/0"))["bets"][0];
        return {{"slotId", "0"}, {"bet", std::to_string(bet)}};
    }
};

TEST_P(RepeatedRequest, EveryRequestThatChangesMoneyIsAppliedOncePerKey) {
    const std::vector<MoneyRequest> requests = {
        {"spin", "/spin", {}},
        {"timed reward", "/gettimedreward", {}},
        {"gem purchase", "/purchase", {{"purchaseId", "buy_coins_01"}}},
        {"name", "/setname", {{"name", "Keyed"}}},
    };
    for (const MoneyRequest& request : requests) {
        SCOPED_TRACE(request.name);
        // Keys belong to a player, so a new one for each request lets every round start with
        // \"press-1\" unused.
        auto player = NewPlayer();
        // One side is made a std::string because comparing two const char* would compare
        // addresses, not text.
        const auto members = request.path == std::string("/spin") ? SpinAtFirstBet(*player) : request.members;
        const httplib::Result first = player->PostOnce(request.path, members, "press-1");
        ASSERT_TRUE(first);
        ASSERT_EQ(first->status, 200) << first->body;
        const Applied once = Stored();

        const httplib::Result again = player->PostOnce(request.path, members, "press-1");
        ASSERT_TRUE(again);
        EXPECT_EQ(again->status, 200);
        EXPECT_EQ(again->body, first->body) << "the stored answer, word for word";
        const Applied after = Stored();
        EXPECT_EQ(after.balance, once.balance);
        EXPECT_EQ(after.gems, once.gems);
        EXPECT_EQ(after.spins, once.spins);
        EXPECT_EQ(after.name, once.name);
        EXPECT_LE(after.spins, 1);
    }
}

TEST_P(RepeatedRequest, AKeyReusedForAnotherRequestIs422AndChangesNothing) {
    auto player = NewPlayer();
    auto spin = SpinAtFirstBet(*player);
    ASSERT_EQ(player->PostOnce("/spin", spin, "press-1")->status, 200);
    const Applied once = Stored();
    // First the same path with another slot, then another path: both differ from what the key was
    // first used for, and neither may be applied.
    spin["slotId"] = "1";
    EXPECT_EQ(player->PostOnce("/spin", spin, "press-1")->status, 422);
    EXPECT_EQ(player->PostOnce("/gettimedreward", {}, "press-1")->status, 422);
    EXPECT_EQ(Stored().balance, once.balance);
    EXPECT_EQ(Stored().spins, 1);
}

TEST_P(RepeatedRequest, KeysAreThePlayersOwnAndRequestsWithoutOneAreServedAsBefore) {
    auto player = NewPlayer();
    auto other = NewPlayer();
    const auto spin = SpinAtFirstBet(*player);
    ASSERT_EQ(player->PostOnce("/spin", spin, "same")->status, 200);
    ASSERT_EQ(other->PostOnce("/spin", spin, "same")->status, 200) << "another player's key of the same name";
    // Two identical requests without a key are two presses, and both are applied.
    ASSERT_EQ(player->Post("/spin", spin)->status, 200);
    ASSERT_EQ(player->Post("/spin", spin)->status, 200);
    // One keyed spin from each of the two players and two without a key make 4.
    EXPECT_EQ(Figure("SELECT coalesce(sum(spins), 0) FROM machine_states"), 4);
    EXPECT_EQ(player->PostOnce("/spin", spin, std::string(65, 'k'))->status, 400) << "a key is bounded";
}

TEST_P(RepeatedRequest, OneKeySentFromManyConnectionsAtOnceSpinsOnce) {
    constexpr int CONNECTIONS = 8;
    auto player = NewPlayer();
    const auto spin = SpinAtFirstBet(*player);
    // Sized before the threads start, so each writes an element of its own and needs no lock.
    std::vector<std::string> answers(CONNECTIONS);
    std::vector<std::thread> devices;
    for (int i = 0; i < CONNECTIONS; ++i) {
        // `i` is copied because the loop changes it while the thread runs; the rest is captured by
        // reference and outlives the threads, which are joined below.
        devices.emplace_back([&, i] {
            ApiClient device("127.0.0.1", server.Port());
            device.ShareSession(*player);
            const httplib::Result result = device.PostOnce("/spin", spin, "press-at-once");
            // Eight failures would also be equal to each other; the spin count and the parsing of
            // the first answer below rule that out.
            answers[static_cast<std::size_t>(i)] = result && result->status == 200 ? result->body : "failed";
        });
    }
    for (std::thread& device : devices) device.join();
    for (const std::string& answer : answers) EXPECT_EQ(answer, answers.front());
    EXPECT_EQ(Stored().spins, 1);
    EXPECT_EQ(json::parse(answers.front())["balance"], Stored().balance);
}

TEST_P(RepeatedRequest, TheAnswerOutlivesARestartAndIsKeptForADay) {
    auto player = NewPlayer();
    const auto spin = SpinAtFirstBet(*player);
    const httplib::Result first = player->PostOnce("/spin", spin, "before-restart");
    ASSERT_EQ(first->status, 200);

    server.Stop();
    // The same settings lead the new server to the same database, and the same clock object
    // carries the time on. Only the log goes to a new file.
    slotserver::ServerOptions options;
    options.modelsDir = testsupport::SourceDir() / "assets" / "models";
    options.logPath = dir.File("access2.log");
    options.clock = &clock;
    server.Start(settings, options);
    // 86400 seconds, a full day after the first press, and the key must still be known.
    clock.Advance(24 * 3600);
    ApiClient device("127.0.0.1", server.Port());
    device.ShareSession(*player);
    // The work token has expired meanwhile: the same press goes on after a refresh.
    ASSERT_EQ(device.Refresh()->status, 200);
    const httplib::Result again = device.PostOnce("/spin", spin, "before-restart");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->body, first->body);
    EXPECT_EQ(Stored().spins, 1);
}

TEST_P(RepeatedRequest, KeysPastTheirKeepingAreForgottenWhenTheTokensAreRenewed) {
    auto player = NewPlayer();
    const auto spin = SpinAtFirstBet(*player);
    ASSERT_EQ(player->PostOnce("/spin", spin, "old")->status, 200);
    // One second past the limit, the smallest step at which the key may be forgotten.
    clock.Advance(slotserver::KeptAnswers::KEEP_SECONDS + 1);
    ASSERT_EQ(player->Refresh()->status, 200);
    ASSERT_EQ(player->PostOnce("/spin", spin, "old")->status, 200);
    EXPECT_EQ(Stored().spins, 2) << "an old key is a new press";
    // The one row belongs to the new press; the old one is not left beside it.
    EXPECT_EQ(Figure("SELECT count(*) FROM request_keys"), 1);
}

SERVER_TESTS_ON_EVERY_STORAGE(RepeatedRequest);

}  // namespace
