/*
 * Kills a server process under load, restarts it on the same storage and checks that no spin it
 * had answered is lost. Each player has a thread that spins and records the balance from every 200
 * answer. After the kill the test compares these records with the database, which it opens
 * directly, and with what the restarted server reports.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "server/storage/Database.h"
#include "tests/integration/server/ApiClient.h"
#include "tests/integration/server/ServerProcess.h"
#include "tests/support/ServerTestSettings.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestStorage.h"

namespace {

using nlohmann::json;
using testsupport::ApiClient;
using testsupport::ServerProcess;
using testsupport::TestStorage;

struct StoredSpins {
    int64_t count = 0;
    int64_t net = 0;  // wins less charged bets
    int64_t balance = 0;
};

StoredSpins StoredOf(slotserver::Database& db, int64_t accountId) {
    return db.Read([&] {
        // The LEFT JOIN and coalesce keep an account that has never spun: it yields one row with
        // 0, 0 and its balance, where an inner join would yield no row.
        slotserver::Statement& select = db.Prepare(
            "SELECT coalesce(sum(m.spins), 0), coalesce(sum(m.win_total - m.charged_total), 0), a.balance "
            "FROM accounts a LEFT JOIN machine_states m ON m.account_id = a.id WHERE a.id = ?1 GROUP BY a.balance");
        select.Bind(1, accountId);
        select.Step();
        return StoredSpins{select.Int(0), select.Int(1), select.Int(2)};
    });
}

class CrashRecovery : public ::testing::TestWithParam<TestStorage::Kind> {};

TEST_P(CrashRecovery, AKilledServerRestartsWithEveryAcknowledgedSpin) {
    constexpr int PLAYERS = 64;
    constexpr int ACKNOWLEDGED_BEFORE_KILL = 2000;
    testsupport::TempFolder dir;
    const TestStorage storage(GetParam(), dir);
    ASSERT_STORAGE_READY(storage);
    const slotserver::ServerSettings settings = testsupport::ShippedServerSettings();
    auto server = std::make_unique<ServerProcess>(storage.Settings(), dir, "first");
    ASSERT_GT(server->Port(), 0);

    std::vector<std::unique_ptr<ApiClient>> players;
    std::vector<int64_t> accountIds;
    for (int i = 0; i < PLAYERS; ++i) {
        players.push_back(std::make_unique<ApiClient>("127.0.0.1", server->Port()));
        ASSERT_EQ(players.back()->FetchTokens(settings.clientCredentials)->status, 200);
        accountIds.push_back(i + 1);  // accounts are numbered in creation order
    }
    const int bet = ApiClient::Json(players[0]->Get("/slots/0"))["bets"][0];

    // Each thread appends only to its own inner vector and the outer one is never resized, so no
    // lock is needed; the shared counters are atomic.
    std::vector<std::vector<int64_t>> acknowledged(PLAYERS);
    std::atomic<int> total = 0;
    std::atomic<int> refused = 0;  // players whose spin failed while the server still ran
    std::vector<std::thread> load;
    for (int i = 0; i < PLAYERS; ++i) {
        load.emplace_back([&, i] {
            for (;;) {
                const httplib::Result result =
                    players[i]->Post("/spin", {{"slotId", "0"}, {"bet", std::to_string(bet)}});
                if (!result || result->status != 200) {  // the server is gone, or failed
                    ++refused;
                    return;
                }
                acknowledged[i].push_back(json::parse(result->body)["balance"]);
                ++total;
            }
        });
    }
    while (total < ACKNOWLEDGED_BEFORE_KILL && refused == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Copied before the kill, because afterwards each thread ends through the same failure branch
    // and raises the counter.
    const int refusedBeforeKill = refused;
    server->Kill();
    // Joined before the check below: a failing ASSERT returns at once, and destroying a joinable
    // thread ends the process. The vectors may be read only after this too.
    for (std::thread& thread : load) thread.join();
    ASSERT_EQ(refusedBeforeKill, 0) << "a spin failed before the kill";

    server = std::make_unique<ServerProcess>(storage.Settings(), dir, "restarted");
    ASSERT_GT(server->Port(), 0);
    slotserver::Database db(storage.Settings());
    for (int i = 0; i < PLAYERS; ++i) {
        const StoredSpins stored = StoredOf(db, accountIds[i]);
        const std::vector<int64_t>& acked = acknowledged[i];
        const auto ackedCount = static_cast<int64_t>(acked.size());
        ASSERT_GE(stored.count, ackedCount) << "player " << i;
        // A thread waits for each answer before it spins again, so at most one spin per player is
        // open at the kill. With 31 answers received, 31 or 32 spins may be stored.
        EXPECT_LE(stored.count, ackedCount + 1) << "at most the unanswered spin is extra";
        // The balance after an extra spin never reached the client, so the last answer can be
        // compared only when the counts match.
        if (stored.count == ackedCount) {
            EXPECT_EQ(stored.balance, acked.empty() ? settings.startingBalance : acked.back()) << "player " << i;
        }
        // Holds with or without the extra spin: a balance and its spin totals must be stored
        // together or not at all.
        EXPECT_EQ(stored.balance, settings.startingBalance + stored.net) << "player " << i;

        // A new client for the restarted server's port, with the token issued before the kill,
        // which must still be valid.
        ApiClient again("127.0.0.1", server->Port());
        const httplib::Result record = again.Send("GET", std::string(ApiClient::BASE) + "/player",
                                                  ApiClient::Headers(players[i]->WorkBearer()), "");
        ASSERT_TRUE(record && record->status == 200);
        EXPECT_EQ(json::parse(record->body)["balance"], stored.balance);
    }
}

SERVER_TESTS_ON_EVERY_STORAGE(CrashRecovery);

}  // namespace
