/*
 * Checks purchases in the shop, both with signed store receipts and with gems, against a real
 * database in a temporary folder. Each test starts with two fresh accounts, buys through the
 * service, then reloads the accounts to see what was really stored. A refusal shows as status 400,
 * and the tests pair it with a check that the balances did not move. The clock is manual and set
 * to a fixed time, so dates in the answers can be compared exactly.
 */
#include "server/game/ShopService.h"

#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "server/auth/Crypto.h"
#include "server/core/ManualClock.h"
#include "server/game/BalanceRule.h"
#include "server/game/NewAccount.h"
#include "server/storage/Accounts.h"
#include "server/storage/Database.h"
#include "tests/support/ApiErrorStatus.h"
#include "tests/support/TempFolder.h"

namespace slotserver {
namespace {

using testsupport::StatusOf;

constexpr const char* SECRET = "store-secret";
// 2023-11-14T22:13:20Z, the date the first purchase test expects back.
constexpr int64_t NOW = 1700000000;

// A receipt as the store stand-in signs it.
std::string Receipt(const std::string& product, const std::string& transaction, int64_t time = NOW,
                    const std::string& secret = SECRET) {
    // The signature covers product, transaction and time in this order, joined by newlines. The
    // same three values go into the JSON, so changing one there without signing again breaks the
    // match.
    const std::string message = product + "\n" + transaction + "\n" + std::to_string(time);
    return nlohmann::json{{"productId", product},
                          {"transactionId", transaction},
                          {"purchaseTime", time},
                          {"signature", crypto::HmacSha256Hex(secret, message)}}
        .dump();
}

// Members are built in the order they are declared and destroyed in reverse, so the folder exists
// before the database opens and outlasts it. The service is created in the constructor body, once
// the settings are filled in.
class ShopServiceTest : public ::testing::Test {
protected:
    ShopServiceTest() : db(dir.File("shop.db")), clock(NOW) {
        settings.storeReceiptSecret = SECRET;
        settings.startingBalance = 1000;
        settings.startingGems = 10;
        // After the id come the gems and coins credited, the price in gems, the price in money and
        // the tier; the trailing true marks a first purchase offer. So coins_10 gives 5000 coins
        // for 10 gems, and offer gives 30 gems and 300000 coins for money.
        settings.shop = {{"gems_5", 5, 0, 0, 99, "STANDARD"},         {"offer", 30, 300000, 0, 499, "PROPOSAL"},
                         {"starter", 30, 0, 0, 99, "PROPOSAL", true}, {"coins_10", 0, 5000, 10, 0, "STANDARD"},
                         {"gems_bonus", 10, 0, 0, 99, "BONUS"},       {"coins_bonus", 0, 10000, 5, 0, "BONUS"}};
        shop = std::make_unique<ShopService>(db, settings, clock);
        alice = NewAccountId();
        bob = NewAccountId();
    }

    int64_t NewAccountId() {
        return db.Write([&] { return Accounts(db).Create(NewAccount(settings, NOW)); });
    }
    // Loads, edits and saves inside one write, so the change is stored as a unit. The account must
    // exist, as the lookup is dereferenced unchecked.
    void Change(int64_t id, const std::function<void(Account&)>& change) {
        db.Write([&] {
            Account account = *Accounts(db).Find(id);
            change(account);
            Accounts(db).Save(account);
        });
    }
    // Returns a copy of the stored account, so tests compare what the database holds and not what
    // the service answered.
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
    // 10 starting gems + 30 = 40, and 1000 starting coins + 300000 = 301000.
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
    // T is not a hex digit, so the first T1 in the text cannot lie in the signature and has to be
    // the transaction id. The receipt now says T2 under a signature made for T1. The case passes
    // T2 as well, which leaves the signature as the only thing that disagrees.
    tampered.replace(tampered.find("T1"), 2, "T2");
    // The receipts for another product, another transaction, the unknown product and the gem
    // product are all properly signed. Their refusal must therefore come from comparing the
    // receipt with the request or from looking up the product.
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
    // Checked once after all the cases: a credit from any one of them would still show here.
    EXPECT_EQ(Load(alice).gems, 10);
    EXPECT_EQ(Load(alice).balance, 1000);
    EXPECT_FALSE(Load(alice).firstPurchase);
}

TEST_F(ShopServiceTest, AReplayedTransactionAnswersTheRecordWithoutASecondCredit) {
    const std::string first = shop->BuyWithMoney(alice, "gems_5", Receipt("gems_5", "T1"), "T1");
    const std::string replay = shop->BuyWithMoney(alice, "gems_5", Receipt("gems_5", "T1"), "T1");
    EXPECT_EQ(replay, first);
    // 10 + 5 credited once; a second credit would make 20.
    EXPECT_EQ(Load(alice).gems, 15);
}

TEST_F(ShopServiceTest, AnotherAccountsTransactionIsRefused) {
    shop->BuyWithMoney(alice, "gems_5", Receipt("gems_5", "T1"), "T1");
    // The receipt itself is genuine, so what refuses it is that the transaction already belongs to
    // the other account.
    EXPECT_EQ(StatusOf([&] { shop->BuyWithMoney(bob, "gems_5", Receipt("gems_5", "T1"), "T1"); }), 400);
    EXPECT_EQ(Load(bob).gems, 10);
    EXPECT_EQ(Load(alice).gems, 15);
}

TEST_F(ShopServiceTest, GemProductsCostTheirPriceAndNeedEnoughGems) {
    // StatusOf yields 200 when the call goes through. Spending the last gem is allowed: 10 - 10 =
    // 0, and the coins go from 1000 to 6000.
    EXPECT_EQ(StatusOf([&] { shop->BuyWithGems(alice, "coins_10"); }), 200);  // exactly 10 gems
    EXPECT_EQ(Load(alice).gems, 0);
    EXPECT_EQ(Load(alice).balance, 6000);
    EXPECT_EQ(StatusOf([&] { shop->BuyWithGems(alice, "coins_10"); }), 400);
    EXPECT_EQ(Load(alice).balance, 6000);
    EXPECT_EQ(StatusOf([&] { shop->BuyWithGems(alice, "gems_5"); }), 400);  // a money product
    EXPECT_EQ(StatusOf([&] { shop->BuyWithGems(alice, "nope"); }), 400);
}

// Money products follow the account's realPriceType and gem products its hardPriceType. In the
// BONUS cases the two tiers are set to opposite values, so reading the wrong one would turn an
// expected 200 into 400 or the reverse.
TEST_F(ShopServiceTest, AProductIsSoldOnlyToItsTierAndOffersToEveryTier) {
    struct Case {
        const char* what;
        std::string realTier;
        std::string hardTier;
        std::string product;
        int status;
    };
    const std::vector<Case> cases = {
        {"money product of the account's tier", "BONUS", "STANDARD", "gems_bonus", 200},
        {"money product of another tier", "STANDARD", "BONUS", "gems_bonus", 400},
        {"gem product of the account's tier", "STANDARD", "BONUS", "coins_bonus", 200},
        {"gem product of another tier", "BONUS", "STANDARD", "coins_bonus", 400},
        {"an offer to a standard account", "STANDARD", "STANDARD", "offer", 200},
        {"an offer to a sale account", "SALE", "SALE", "offer", 200},
    };
    int transaction = 0;
    for (const Case& c : cases) {
        // A new account per case keeps earlier purchases from affecting the gems or the first
        // purchase mark.
        const int64_t account = NewAccountId();
        Change(account, [&](Account& a) {
            a.realPriceType = c.realTier;
            a.hardPriceType = c.hardTier;
        });
        // Ids must differ between cases, since a transaction already used by another account is
        // refused.
        const std::string id = "T" + std::to_string(++transaction);
        const int status = StatusOf([&] {
            if (settings.FindProduct(c.product)->IsMoneyProduct())
                shop->BuyWithMoney(account, c.product, Receipt(c.product, id), id);
            else
                shop->BuyWithGems(account, c.product);
        });
        EXPECT_EQ(status, c.status) << c.what;
        if (c.status != 200) {
            EXPECT_EQ(Load(account).gems, 10) << c.what;
        }
    }
}

// The first purchase closes the offer for T2, yet repeating T1 must return the stored record. The
// replay therefore has to be recognised before the first purchase rule is applied.
TEST_F(ShopServiceTest, AFirstPurchaseOfferSellsOnceAndItsReplayStillAnswers) {
    const std::string first = shop->BuyWithMoney(alice, "starter", Receipt("starter", "T1"), "T1");
    EXPECT_EQ(StatusOf([&] { shop->BuyWithMoney(alice, "starter", Receipt("starter", "T2"), "T2"); }), 400);
    EXPECT_EQ(shop->BuyWithMoney(alice, "starter", Receipt("starter", "T1"), "T1"), first);
    EXPECT_EQ(Load(alice).gems, 40);

    // The offer is lost after any money purchase, not just after buying the offer itself: 10 + 5 =
    // 15 gems and no 30 on top.
    shop->BuyWithMoney(bob, "gems_5", Receipt("gems_5", "T3"), "T3");
    EXPECT_EQ(StatusOf([&] { shop->BuyWithMoney(bob, "starter", Receipt("starter", "T4"), "T4"); }), 400);
    EXPECT_EQ(Load(bob).gems, 15);
}

// With 100 coins of room, neither 300000 nor 5000 fits. Gems staying at 10 shows that the offer's
// 30 gems were not credited on their own and that the 10 gem price was not taken. Gems have the
// same ceiling, so 5 more on a full purse are refused too.
TEST_F(ShopServiceTest, ACreditPastTheMaximumBalanceIsRefusedWhole) {
    Change(alice, [](Account& a) { a.balance = BalanceRule::MAX_BALANCE - 100; });
    EXPECT_EQ(StatusOf([&] { shop->BuyWithMoney(alice, "offer", Receipt("offer", "T1"), "T1"); }), 400);
    EXPECT_EQ(StatusOf([&] { shop->BuyWithGems(alice, "coins_10"); }), 400);
    EXPECT_EQ(Load(alice).balance, BalanceRule::MAX_BALANCE - 100);
    EXPECT_EQ(Load(alice).gems, 10);
    Change(bob, [](Account& a) { a.gems = BalanceRule::MAX_BALANCE; });
    EXPECT_EQ(StatusOf([&] { shop->BuyWithMoney(bob, "gems_5", Receipt("gems_5", "T2"), "T2"); }), 400);
    EXPECT_EQ(Load(bob).gems, BalanceRule::MAX_BALANCE);
}

}  // namespace
}  // namespace slotserver
