/*
 * Tests that several server processes sharing one PostgreSQL database behave as a single server,
 * and that an in-process server survives losing that database. The shared-database tests start
 * real processes, let clients with one common session send requests to them in parallel, join the
 * client threads, and only then compare the answers with rows read straight from the database. The
 * outage test instead cuts the database off beneath a running server and watches the answers.
 * Expected totals are computed from the server settings, so the tests follow changes to the shop
 * or the rewards.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "platform/store/LocalStore.h"
#include "server/storage/Database.h"
#include "tests/integration/server/ApiClient.h"
#include "tests/integration/server/ServerFixture.h"
#include "tests/integration/server/ServerProcess.h"
#include "tests/support/TestStorage.h"

namespace {

using nlohmann::json;
using testsupport::ApiClient;
using testsupport::ServerProcess;
using testsupport::TestStorage;

// Keeps the last product the store delivers, so the receipt can be read once the store calls have
// returned.
class StoreReceipt : public platform::StoreListener {
public:
    void OnInitialized() override {}
    void OnInitializeFailed(const std::string&) override {}
    void ProcessPurchase(const platform::StoreProduct& bought) override { product = bought; }
    void OnPurchaseFailed(const platform::StoreProduct&, platform::PurchaseFailureReason) override {}

    platform::StoreProduct product;
};

// Produces a receipt without any server: a local store built with the receipt secret from the
// settings sells the product and hands it to the listener during these calls. Update has to run
// before the product is read, and the store must know the product from Initialize before a
// purchase of it is started. One receipt can then be sent from many devices.
platform::StoreProduct BuyInStore(const slotserver::ServerSettings& settings, const std::string& productId) {
    platform::LocalStore store(settings.storeReceiptSecret);
    StoreReceipt receipt;
    store.Initialize({{productId, 499}}, receipt);
    store.InitiatePurchase(productId);
    store.Update();
    return receipt.product;
}

struct StoredAccount {
    int64_t balance = 0;
    int64_t gems = 0;
    int64_t spins = 0;
    // Added to the coins credited from elsewhere, this must give the balance exactly.
    int64_t net = 0;  // wins less charged bets
};

// Reads the account past the servers, on a database connection of its own, so the figures are what
// was stored and not what a process remembers. Only the first row is read, so the result is
// meaningful while the database holds a single account.
StoredAccount Stored(const slotserver::StorageSettings& storage) {
    slotserver::Database db(storage);
    return db.Read([&] {
        // The LEFT JOIN keeps an account that has no machine rows yet, and coalesce turns its
        // missing sums into 0. An account with two machines of 30 and 20 spins comes back as one
        // row with 50.
        slotserver::Statement& select = db.Prepare(
            "SELECT a.balance, a.gems, coalesce(sum(m.spins), 0), coalesce(sum(m.win_total - m.charged_total), 0) "
            "FROM accounts a LEFT JOIN machine_states m ON m.account_id = a.id GROUP BY a.id, a.balance, a.gems");
        EXPECT_TRUE(select.Step());
        return StoredAccount{select.Int(0), select.Int(1), select.Int(2), select.Int(3)};
    });
}

// Several slots-server processes over one PostgreSQL database.
class SharedDatabase : public ::testing::Test {
protected:
    SharedDatabase() : settings(testsupport::ShippedServerSettings()), storage(TestStorage::Kind::Postgres, dir) {}

    void SetUp() override { ASSERT_STORAGE_READY(storage); }

    // A failed ASSERT_GT leaves only this function, not the test that called it. Wrap the call in
    // ASSERT_NO_FATAL_FAILURE to end the test as well.
    void StartServers(int count) {
        for (int i = 0; i < count; ++i) {
            servers.push_back(std::make_unique<ServerProcess>(storage.Settings(), dir, "server" + std::to_string(i)));
            ASSERT_GT(servers.back()->Port(), 0) << "slots-server " << i << " did not start";
        }
    }

    std::unique_ptr<ApiClient> ClientOf(std::size_t server) const {
        return std::make_unique<ApiClient>("127.0.0.1", servers.at(server)->Port());
    }

    // Members are destroyed in reverse order, so the server processes go first, then the storage
    // they use, and the folder last. The storage is also constructed from the folder, which
    // therefore has to come before it.
    testsupport::TempFolder dir;
    slotserver::ServerSettings settings;
    TestStorage storage;
    std::vector<std::unique_ptr<ServerProcess>> servers;
};

TEST_F(SharedDatabase, FiftyDevicesOfOneAccountOverThreeProcessesReconcileExactly) {
    constexpr int DEVICES = 50;
    constexpr int SPINS = 10;
    ASSERT_NO_FATAL_FAILURE(StartServers(3));
    auto first = ClientOf(0);
    ASSERT_EQ(first->FetchTokens(settings.clientCredentials)->status, 200);
    const int bet = ApiClient::Json(first->Get("/slots/0"))["bets"][0];
    const platform::StoreProduct receipt = BuyInStore(settings, "buy_proposal_01");
    const slotserver::ShopProduct& storeProduct = *settings.FindProduct("buy_proposal_01");
    const slotserver::ShopProduct& gemProduct = *settings.FindProduct("buy_coins_01");

    std::atomic<int> spun = 0, claimed = 0, redeemed = 0, boughtWithGems = 0, failed = 0;
    std::vector<std::thread> devices;
    for (int i = 0; i < DEVICES; ++i) {
        devices.emplace_back([&, i] {
            // Spreads the devices over the processes in turn: with 50 devices and 3 servers,
            // servers 0 and 1 get 17 each and server 2 gets 16.
            auto device = ClientOf(static_cast<std::size_t>(i) % servers.size());
            device->ShareSession(*first);
            // A 400 counts neither as success nor as failure, because most devices must be refused
            // the single timed reward and gem purchases are refused once the gems run out. No
            // answer at all, or another status such as 500, is a failure.
            const auto count = [&](const httplib::Result& result, std::atomic<int>& ok) {
                if (!result)
                    ++failed;
                else if (result->status == 200)
                    ++ok;
                else if (result->status != 400)
                    ++failed;
            };
            count(device->Post("/gettimedreward", {}), claimed);
            count(device->Post("/purchase",
                               {{"purchaseId", receipt.id},
                                {"receipt", receipt.receipt},
                                {"transactionID", receipt.transactionId}}),
                  redeemed);
            // Each device redeems the receipt before it spends gems, so the purchased gems are
            // already credited when the first gem purchase arrives. Swapping the two steps could
            // refuse early buyers and leave gems unspent.
            count(device->Post("/purchase", {{"purchaseId", gemProduct.id}}), boughtWithGems);
            for (int s = 0; s < SPINS; ++s) {
                const json result = device->Spin(0, bet);
                if (!result.is_object())
                    ++failed;
                else if (result["type"] != "SHORT_MONEY")
                    ++spun;
            }
        });
    }
    // The counters and the stored rows are compared only after all devices are done, otherwise
    // spins could still be in flight.
    for (std::thread& device : devices) device.join();

    EXPECT_EQ(failed, 0);
    EXPECT_EQ(claimed, 1) << "one timed reward, however many claim it at once";
    EXPECT_EQ(redeemed, DEVICES) << "every device gets the record of the one redemption";
    const int64_t gems = settings.startingGems + storeProduct.cristals;
    // Whole division gives the purchases the gems can pay for and the remainder what is left: 53
    // gems at 5 each would give 10 purchases and 3 gems over. This holds only while the quotient
    // is no more than DEVICES, as each device buys once.
    EXPECT_EQ(boughtWithGems, gems / gemProduct.cristalCost) << "the gems are spent once each";
    const StoredAccount stored = Stored(storage.Settings());
    EXPECT_EQ(stored.spins, spun) << "every acknowledged spin stored once, none more";
    EXPECT_EQ(stored.gems, gems % gemProduct.cristalCost);
    // An update lost between two processes would break this sum, since each credit and each spin
    // has to appear in the balance exactly once.
    EXPECT_EQ(stored.balance,
              settings.startingBalance + settings.timedRewardCoinsPerLevel + storeProduct.coins +
                  boughtWithGems * gemProduct.coins + stored.net);
    // Asks the third process as well, so a balance it had kept from an earlier request would show
    // up as a difference.
    EXPECT_EQ(ApiClient::Json(ClientOf(2)->Send("GET", std::string(ApiClient::BASE) + "/player",
                                                ApiClient::Headers(first->WorkBearer()), ""))["balance"],
              stored.balance);
}

// Sends the same spin with the same key to both servers in parallel. Both must give the same
// status and body, and 20 requests over 10 rounds must leave only 10 stored spins.
TEST_F(SharedDatabase, OneKeySentToTwoProcessesAtOnceSpinsOnce) {
    constexpr int ROUNDS = 10;
    StartServers(2);
    auto first = ClientOf(0);
    ASSERT_EQ(first->FetchTokens(settings.clientCredentials)->status, 200);
    const std::string bet = ApiClient::Json(first->Get("/slots/0"))["bets"][0].dump();
    for (int round = 0; round < ROUNDS; ++round) {
        // A new key per round makes each round a new spin; a repeated one would count as the
        // earlier press.
        const std::string key = "press-" + std::to_string(round);
        std::string answers[2];
        std::vector<std::thread> devices;
        for (std::size_t server = 0; server < 2; ++server) {
            devices.emplace_back([&, server] {
                auto device = ClientOf(server);
                device->ShareSession(*first);
                const httplib::Result result = device->PostOnce("/spin", {{"slotId", "0"}, {"bet", bet}}, key);
                // Each thread writes only its own element, so no lock is needed before the join.
                answers[server] = result ? std::to_string(result->status) + result->body : "no answer";
            });
        }
        for (std::thread& device : devices) device.join();
        EXPECT_EQ(answers[0], answers[1]);
    }
    EXPECT_EQ(Stored(storage.Settings()).spins, ROUNDS);
}

TEST_F(SharedDatabase, ATokenRefreshedInOneProcessIsRefusedByAnotherAtOnce) {
    ASSERT_NO_FATAL_FAILURE(StartServers(2));
    auto here = ClientOf(0);
    ASSERT_EQ(here->FetchTokens(settings.clientCredentials)->status, 200);
    auto there = ClientOf(1);
    there->ShareSession(*here);
    ASSERT_EQ(there->Get("/player")->status, 200);  // the other process has seen the token

    // The second client still holds the old token after this, since the session was shared with it
    // before the refresh.
    ASSERT_EQ(here->Refresh()->status, 200);
    EXPECT_EQ(there->Get("/player")->status, 401) << "the old work token";
    there->ShareSession(*here);
    EXPECT_EQ(there->Get("/player")->status, 200) << "the new one";
}

// An in-process server over PostgreSQL whose database goes away and comes back.
class DatabaseOutage : public testsupport::ServerFixture {
protected:
    // In PostgreSQL this setting only stops new connections; sessions already open carry on until
    // they are ended.
    void AllowConnections(bool allowed) {
        storage.OnCluster("ALTER DATABASE " + storage.DatabaseName() + " ALLOW_CONNECTIONS " +
                          (allowed ? "true" : "false"));
    }
    void EndEveryConnection() {
        storage.OnCluster("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = '" +
                          storage.DatabaseName() + "'");
    }
};

TEST_P(DatabaseOutage, ALostDatabaseAnswers503AndTheServerReconnectsWhenItIsBack) {
    auto player = NewPlayer();
    const int bet = ApiClient::Json(player->Get("/slots/0"))["bets"][0];
    ASSERT_TRUE(player->Spin(0, bet).is_object());

    EndEveryConnection();  // as a restart of the database would
    const json afterRestart = player->Spin(0, bet);
    ASSERT_TRUE(afterRestart.is_object()) << "a lost idle connection is opened again unseen";

    // New connections are barred before the open ones are ended. In the other order the server
    // could reconnect in between and the spin would succeed.
    AllowConnections(false);
    EndEveryConnection();
    const httplib::Result refused = player->Post("/spin", {{"slotId", "0"}, {"bet", std::to_string(bet)}});
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 503);
    EXPECT_EQ(player->Get("/player")->status, 503);

    AllowConnections(true);
    // Compared with the balance after the last accepted spin, so a bet charged by the refused one
    // would be seen here.
    EXPECT_EQ(player->Player()["balance"], afterRestart["balance"]) << "the refused spin changed nothing";
    EXPECT_TRUE(player->Spin(0, bet).is_object());
}

// Only PostgreSQL is listed because the outage is made with its own commands for ending and
// barring connections.
INSTANTIATE_TEST_SUITE_P(Storage, DatabaseOutage, ::testing::Values(TestStorage::Kind::Postgres), TestStorage::Name);

}  // namespace
