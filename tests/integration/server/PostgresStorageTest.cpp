/*
 * Puts the Postgres storage under concurrent writers and a failing database. The first tests use
 * Database objects directly, with a second Database playing another process; the later ones go
 * through a running server over HTTP. The lock tests share one order: a separate
 * PostgresConnection takes an account row, a std::async task blocks on it, AwaitLockWaiter
 * confirms the wait in the cluster, and the holder commits later to let the task go on. The last
 * test puts a proxy between server and cluster, so that the database can fall silent and come
 * back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "server/storage/Accounts.h"
#include "server/storage/Database.h"
#include "server/storage/MachineStates.h"
#include "server/storage/Purchases.h"
#include "server/storage/SpinRows.h"
#include "server/storage/postgres/PostgresConnection.h"
#include "tests/integration/server/ApiClient.h"
#include "tests/integration/server/ServerFixture.h"
#include "tests/support/FreezingProxy.h"
#include "tests/support/PostgresCluster.h"
#include "tests/support/TestStorage.h"

namespace {

using testsupport::ApiClient;
using testsupport::TestStorage;
using namespace std::chrono_literals;

TEST(PostgresStorage, AWriteThatMetAUniqueKeyInsertedMeanwhileRunsAgain) {
    testsupport::TempFolder dir;
    TestStorage storage(TestStorage::Kind::Postgres, dir);
    slotserver::Database db(storage.Settings());
    slotserver::Database otherProcess(storage.Settings());
    const int64_t accountId = db.Write([&] { return slotserver::Accounts(db).Create(slotserver::Account{}); });

    // Lives outside the lambda so that it survives a rerun: the first run makes it 1, the second
    // 2.
    int attempts = 0;
    const bool redeemedHere = db.Write([&] {
        ++attempts;
        slotserver::Purchases purchases(db);
        // The first run finds nothing here. The second finds the row committed in between and
        // returns false before any insert, and that becomes the result of the whole Write.
        if (purchases.Find("transaction-1")) return false;
        // Commits the same key through the other Database after this transaction's look-up and
        // before its insert, so the insert below collides with a row the look-up did not find.
        if (attempts == 1) {
            otherProcess.Write(
                [&] { slotserver::Purchases(otherProcess).Insert("transaction-1", accountId, "product", 0); });
        }
        purchases.Insert("transaction-1", accountId, "product", 0);
        return true;
    });
    EXPECT_FALSE(redeemedHere) << "the second run finds the other's row";
    EXPECT_EQ(attempts, 2) << "the duplicate key is read from the error as a conflict, not a fault";
}

TEST(PostgresStorage, EachTransactionOnAPooledConnectionSeesWhatWasCommittedBeforeIt) {
    testsupport::TempFolder dir;
    TestStorage storage(TestStorage::Kind::Postgres, dir);
    slotserver::StorageSettings oneConnection = storage.Settings();
    // With a single connection all transactions of `db` share it, so anything an earlier one left
    // behind would show in the next.
    oneConnection.connections = 1;
    slotserver::Database db(oneConnection);
    slotserver::Database otherProcess(storage.Settings());
    const int64_t accountId = db.Write([&] { return slotserver::Accounts(db).Create(slotserver::Account{}); });
    // Each call is a read transaction of its own. The result of Find is dereferenced unchecked,
    // which relies on the account created above.
    const auto balance = [&] { return db.Read([&] { return slotserver::Accounts(db).Find(accountId)->balance; }); };
    // Commits through the other Database. Each step stores a value not used before (5, 7, 9, 11,
    // 13), so an outdated read can't pass by chance.
    const auto setBalanceElsewhere = [&](int64_t value) {
        otherProcess.Write([&] {
            otherProcess.Prepare("UPDATE accounts SET balance = ?1 WHERE id = ?2")
                .Bind(1, value)
                .Bind(2, accountId)
                .Run();
        });
    };

    EXPECT_EQ(balance(), 0);
    setBalanceElsewhere(5);
    EXPECT_EQ(balance(), 5) << "a read after a read";
    db.Read([] {});  // one that sends nothing
    setBalanceElsewhere(7);
    db.Write([&] { EXPECT_EQ(slotserver::Accounts(db).Find(accountId)->balance, 7) << "a write after a read"; });
    // Find sends a statement before the throw, so there is begun work to roll back, and the
    // exception must still reach the caller of Write as a std::runtime_error.
    EXPECT_THROW(db.Write([&] {
        slotserver::Accounts(db).Find(accountId);
        throw std::runtime_error("rolled back");
    }),
                 std::runtime_error);
    setBalanceElsewhere(9);
    EXPECT_EQ(balance(), 9) << "a read after a rolled-back write";
    setBalanceElsewhere(11);
    EXPECT_EQ(db.ReadOne([&] { return slotserver::Accounts(db).Find(accountId)->balance; }), 11)
        << "a read of one statement";
    setBalanceElsewhere(13);
    EXPECT_EQ(balance(), 13) << "a read after a read of one statement";
}

// Polls the cluster until a backend of `database` waits for a lock, within a bound.
bool AwaitLockWaiter(const TestStorage& storage) {
    // Has connections of its own, as the tests' others may be holding the lock or waiting for it.
    // The query counts waiters of the whole database, so a caller must know that its own request
    // is the one that can be waiting.
    slotserver::Database db(storage.Settings());
    // 500 tries with 10 ms between them allow about five seconds, plus the time of the queries,
    // before the answer is false.
    for (int tries = 0; tries < 500; ++tries) {
        // Each try is a new transaction because Postgres keeps its view of pg_stat_activity until
        // a transaction ends; polling inside one would repeat the first answer.
        const bool waiting = db.Read([&] {
            slotserver::Statement& select = db.Prepare(
                "SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() AND wait_event_type = "
                "'Lock'");
            // count(*) gives one row even when nothing matches, so the result of Step needs no
            // check.
            select.Step();
            return select.Int(0) > 0;
        });
        if (waiting) return true;
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

// The rows a spin reads under its account's lock are the ones the lock's last
// holder committed, not those of a snapshot taken before it waited.
TEST(PostgresStorage, ASpinsRowsReadUnderTheLockAreTheLastHoldersCommittedOnes) {
    testsupport::TempFolder dir;
    TestStorage storage(TestStorage::Kind::Postgres, dir);
    slotserver::Database db(storage.Settings());
    // Stores what the holder will later replace: balance 0 becomes 70 and state \"before\" becomes
    // \"after\", so old and new rows can be told apart.
    const int64_t accountId = db.Write([&] {
        const int64_t id = slotserver::Accounts(db).Create(slotserver::Account{});
        slotserver::MachineState before;
        before.state = "before";
        slotserver::MachineStates(db).Save(id, "machine", before);
        return id;
    });
    // A bare connection, unlike Database::Write with its lambda, lets the test keep a transaction
    // open across steps and choose the moment of the commit.
    slotserver::PostgresConnection holder(storage.Settings().url, std::chrono::steady_clock::now() + 10s, 30s);
    holder.Begin("BEGIN", true);
    holder.Execute(("SELECT id FROM accounts WHERE id = " + std::to_string(accountId) + " FOR UPDATE").c_str());

    // Needs a thread of its own: Lock blocks on the account row until the holder commits.
    auto read = std::async(std::launch::async, [&] {
        return db.Write([&] { return slotserver::SpinRows(db).Lock(accountId, "machine", "press-1"); });
    });
    // The reader has to be waiting before the rows change. If it began after the commit, even a
    // snapshot from its start would hold the new rows and the test would prove nothing.
    ASSERT_TRUE(AwaitLockWaiter(storage));
    holder.Execute(("UPDATE accounts SET balance = 70 WHERE id = " + std::to_string(accountId)).c_str());
    holder.Execute(
        ("UPDATE machine_states SET state = 'after', spins = 3 WHERE account_id = " + std::to_string(accountId))
            .c_str());
    // This row does not exist when the reader starts to wait, so finding it covers inserted rows
    // as well as updated ones.
    holder.Execute(
        ("INSERT INTO request_keys VALUES(" + std::to_string(accountId) + ", 'press-1', 'hash', 200, 'answer', 0)")
            .c_str());
    holder.Commit();

    const slotserver::SpinRows::Found found = read.get();
    ASSERT_TRUE(found.account);
    EXPECT_EQ(found.account->balance, 70);
    EXPECT_EQ(found.state.state, "after");
    EXPECT_EQ(found.state.spins, 3);
    ASSERT_TRUE(found.kept);
    EXPECT_EQ(found.kept->body, "answer");
}

// A server with two workers and room for one waiting request per player.
class PlayerQueues : public testsupport::ServerFixture {
protected:
    PlayerQueues()
        : ServerFixture([](slotserver::ServerSettings& settings, slotserver::ServerOptions& options) {
              // One spin of a player can run, one can wait and a third is refused, while the
              // second worker stays free for other players.
              options.http.workerThreads = 2;
              settings.queuedRequestsPerPlayer = 1;
          }) {}

    // A transaction of an operator that holds the row of the first account made.
    std::unique_ptr<slotserver::PostgresConnection> LockFirstAccount() {
        // The caller owns the open transaction through the returned connection; the row stays
        // locked until it commits.
        auto connection = std::make_unique<slotserver::PostgresConnection>(storage.Settings().url,
                                                                           std::chrono::steady_clock::now() + 10s, 30s);
        connection->Begin("BEGIN", true);
        connection->Execute("SELECT id FROM accounts WHERE id = (SELECT min(id) FROM accounts) FOR UPDATE");
        return connection;
    }
};

TEST_P(PlayerQueues, APlayerWaitingOnItsRowHoldsOneWorkerAndIsRefusedBeyondItsQueue) {
    // Created first, because LockFirstAccount takes the row with the lowest account id.
    auto waiting = NewPlayer();
    auto other = NewPlayer();
    const int bet = ApiClient::Json(other->Get("/slots/0"))["bets"][0];
    // Each call opens its own client with the same player's session, so the spins reach the server
    // side by side.
    const auto spinOnNewConnection = [&] {
        ApiClient device("127.0.0.1", server.Port());
        device.ShareSession(*waiting);
        return device.Post("/spin", {{"slotId", "0"}, {"bet", std::to_string(bet)}});
    };

    std::unique_ptr<slotserver::PostgresConnection> operatorLock = LockFirstAccount();
    auto running = std::async(std::launch::async, spinOnNewConnection);
    // The first spin must be blocked in the database before the other two go out; otherwise it
    // might be the one refused.
    ASSERT_TRUE(AwaitLockWaiter(storage));
    auto queued = std::async(std::launch::async, spinOnNewConnection);
    auto refused = std::async(std::launch::async, spinOnNewConnection);
    // One of the two finds the other in the queue (they race to it).
    std::future<httplib::Result>* answered = nullptr;
    // Either future may hold the refusal, so both are polled in turn. 10000 rounds of two 1 ms
    // waits end after some 20 seconds.
    for (int tries = 0; tries < 10000 && !answered; ++tries) {
        for (auto* candidate : {&queued, &refused}) {
            if (candidate->wait_for(1ms) == std::future_status::ready) answered = candidate;
        }
    }
    ASSERT_NE(answered, nullptr) << "neither was answered while the first waited";
    const httplib::Result busy = answered->get();
    ASSERT_TRUE(busy);
    EXPECT_EQ(busy->status, 429);
    EXPECT_EQ(busy->get_header_value("Retry-After"), "1");

    // This spin can finish only if the queued request has not taken the second worker.
    EXPECT_TRUE(other->Spin(0, bet).is_object()) << "another player is served meanwhile";
    EXPECT_EQ(running.wait_for(0s), std::future_status::timeout) << "...while the waiting one still waits";

    operatorLock->Commit();
    EXPECT_EQ(running.get()->status, 200);
    // A future can be read only once, so the one already read as the refusal is left out; the
    // other was queued and must now succeed.
    EXPECT_EQ((answered == &queued ? refused : queued).get()->status, 200);
}

INSTANTIATE_TEST_SUITE_P(Storage, PlayerQueues, ::testing::Values(TestStorage::Kind::Postgres), TestStorage::Name);

// Built before the server: its database is reached through the proxy.
struct ProxiedCluster {
    // Bases are constructed in the order they are listed, and FrozenDatabase lists this one ahead
    // of ServerFixture, whose constructor needs the proxy's port to start the server.
    ProxiedCluster()
        : proxy(testsupport::FreezingProxy::SocketOf(
              testsupport::PostgresCluster::OfTestRun().value().UrlOf("postgres"))) {}

    testsupport::FreezingProxy proxy;
};

// A server whose database stops answering, as when its processes are stopped.
class FrozenDatabase : public ProxiedCluster, public testsupport::ServerFixture {
protected:
    static constexpr auto TIMEOUT = 300ms;

    // The lambda runs inside the ServerFixture constructor, when `proxy` and `storage` exist but
    // FrozenDatabase's own part does not, so it may use only members of the bases.
    FrozenDatabase()
        : ServerFixture([this](slotserver::ServerSettings& settings, slotserver::ServerOptions&) {
              settings.storage.url =
                  "postgresql://postgres@127.0.0.1:" + std::to_string(proxy.Port()) + "/" + storage.DatabaseName();
              settings.storage.timeout = TIMEOUT;
          }) {}

    // -1 stands for no HTTP answer at all, so a broken connection fails the comparison instead of
    // dereferencing an empty result.
    int Status(const httplib::Result& result) { return result ? result->status : -1; }
    int Ready() {
        clock.Advance(1);  // past the last probe's second
        return Status(ApiClient("127.0.0.1", server.Port()).Send("GET", "/ready", {}, ""));
    }
};

TEST_P(FrozenDatabase, RequestsAnswer503AfterTheTimeoutAndReadinessFailsUntilItIsBack) {
    auto player = NewPlayer();
    const int bet = ApiClient::Json(player->Get("/slots/0"))["bets"][0];
    // Spinning before the freeze leaves the server with an open database connection, which the
    // first spin after the freeze then meets.
    ASSERT_TRUE(player->Spin(0, bet).is_object());
    EXPECT_EQ(Ready(), 200);

    proxy.Freeze();
    EXPECT_EQ(Status(player->Post("/spin", {{"slotId", "0"}, {"bet", std::to_string(bet)}})), 503)
        << "on a pooled connection";
    EXPECT_EQ(Ready(), 503) << "on a new one";
    EXPECT_EQ(Status(ApiClient("127.0.0.1", server.Port()).Send("GET", "/isalive", {}, "")), 200)
        << "the process itself lives";

    // The server is not restarted: the same process and the same player's session must work again
    // once the database answers.
    proxy.Thaw();
    EXPECT_EQ(Ready(), 200);
    EXPECT_TRUE(player->Spin(0, bet).is_object());
}

INSTANTIATE_TEST_SUITE_P(Storage, FrozenDatabase, ::testing::Values(TestStorage::Kind::Postgres), TestStorage::Name);

}  // namespace
