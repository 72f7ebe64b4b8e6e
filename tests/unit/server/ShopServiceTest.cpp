#include "server/game/ShopService.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "server/auth/Crypto.h"
#include "server/core/ManualClock.h"
#include "server/game/NewAccount.h"
#include "server/storage/Accounts.h"
#include "server/storage/Database.h"
#include "tests/support/ApiErrorStatus.h"
#include "tests/support/TempFolder.h"

namespace slotserver {
namespace {

using testsupport::StatusOf;

constexpr const char* SECRET = "store-secret";
constexpr int64_t NOW = 1700000000;

// A receipt as the store stand-in signs it.
std::string Receipt(const std::string& product, const std::string& transaction, int64_t time = NOW,
                    const std::string& secret = SECRET) {
    const std::string message = product + "\n" + transaction + "\n" + std::to_string(time);
    return nlohmann::json{{"productId", product},
                          {"transactionId", transaction},
                          {"purchaseTime", time},
                          {"signature", crypto::HmacSha256Hex(secret, message)}}
        .dump();
}

class ShopServiceTest : public ::testing::Test {
protected:
    ShopServiceTest() : db(dir.File("shop.db")), clock(NOW) {
        settings.storeReceiptSecret = SECRET;
        settings.startingBalance = 1000;
        settings.startingGems = 10;
        settings.shop = {{"gems_5", 5, 0, 0, 99, "STANDARD"},
                         {"offer", 30, 300000, 0, 499, "PROPOSAL"},
                         {"coins_10", 0, 5000, 10, 0, "STANDARD"}};
        shop = std::make_unique<ShopService>(db, settings, clock);
        alice = NewAccountId();
        bob = NewAccountId();
    }

    int64_t NewAccountId() {
        return db.Write([&] { return Accounts(db).Create(NewAccount(settings, NOW)); });
    }
    Account Load(int64_t id) {
        return db.Read([&] { return *Accounts(db).Find(id); });
    }

    testsupport::TempFolder dir;
    ServerSettings settings;
    Database db;
    ManualClock clock;
    std::unique_ptr<ShopService> shop;
    int64_t alice = 0;
    int64_t bob = 0;
};

TEST_F(ShopServiceTest, AValidReceiptCreditsTheProductAndMarksTheFirstPurchase) {
    const nlohmann::json record =
        nlohmann::json::parse(shop->BuyWithMoney(alice, "offer", Receipt("offer", "T1"), "T1"));
    EXPECT_EQ(record["cristalBalance"], 40);
    EXPECT_EQ(record["balance"], 301000);
    EXPECT_EQ(record["firstPurchase"], "2023-11-14T22:13:20Z");
}

TEST_F(ShopServiceTest, ForgedOrMismatchedReceiptsAreRefusedAndChangeNothing) {
    struct Case {
        const char* what;
        std::string product;
        std::string receipt;
        std::string transaction;
    };
    std::string tampered = Receipt("gems_5", "T1");
    tampered.replace(tampered.find("T1"), 2, "T2");
    const std::vector<Case> cases = {
        {"signed with another secret", "gems_5", Receipt("gems_5", "T1", NOW, "guess"), "T1"},
        {"transaction id edited in the receipt", "gems_5", tampered, "T2"},
        {"receipt of a cheaper product", "offer", Receipt("gems_5", "T1"), "T1"},
        {"receipt of another transaction", "gems_5", Receipt("gems_5", "T1"), "T9"},
        {"not JSON", "gems_5", "receipt", "T1"},
        {"signature missing", "gems_5", R"({"productId":"gems_5","transactionId":"T1","purchaseTime":1})", "T1"},
        {"unknown product", "nope", Receipt("nope", "T1"), "T1"},
        {"product sold for gems", "coins_10", Receipt("coins_10", "T1"), "T1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StatusOf([&] { shop->BuyWithMoney(alice, c.product, c.receipt, c.transaction); }), 400) << c.what;
    }
    EXPECT_EQ(Load(alice).gems, 10);
    EXPECT_EQ(Load(alice).balance, 1000);
    EXPECT_FALSE(Load(alice).firstPurchase);
}

TEST_F(ShopServiceTest, AReplayedTransactionAnswersTheRecordWithoutASecondCredit) {
    const std::string first = shop->BuyWithMoney(alice, "gems_5", Receipt("gems_5", "T1"), "T1");
    const std::string replay = shop->BuyWithMoney(alice, "gems_5", Receipt("gems_5", "T1"), "T1");
    EXPECT_EQ(replay, first);
    EXPECT_EQ(Load(alice).gems, 15);
}

TEST_F(ShopServiceTest, AnotherAccountsTransactionIsRefused) {
    shop->BuyWithMoney(alice, "gems_5", Receipt("gems_5", "T1"), "T1");
    EXPECT_EQ(StatusOf([&] { shop->BuyWithMoney(bob, "gems_5", Receipt("gems_5", "T1"), "T1"); }), 400);
    EXPECT_EQ(Load(bob).gems, 10);
    EXPECT_EQ(Load(alice).gems, 15);
}

TEST_F(ShopServiceTest, GemProductsCostTheirPriceAndNeedEnoughGems) {
    EXPECT_EQ(StatusOf([&] { shop->BuyWithGems(alice, "coins_10"); }), 200);  // exactly 10 gems
    EXPECT_EQ(Load(alice).gems, 0);
    EXPECT_EQ(Load(alice).balance, 6000);
    EXPECT_EQ(StatusOf([&] { shop->BuyWithGems(alice, "coins_10"); }), 400);
    EXPECT_EQ(Load(alice).balance, 6000);
    EXPECT_EQ(StatusOf([&] { shop->BuyWithGems(alice, "gems_5"); }), 400);  // a money product
    EXPECT_EQ(StatusOf([&] { shop->BuyWithGems(alice, "nope"); }), 400);
}

}  // namespace
}  // namespace slotserver
