/*
 * Buys products from the local store and records what its listener is told. The fixture
 * initialises the store with three products and a fixed clock, but leaves the answer pending, so a
 * test must call Update before it sees any listener call. One Update delivers the initialisation
 * and the purchases queued behind it. Products can be looked up before that.
 */
#include "platform/store/LocalStore.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/signing/Signing.h"

namespace platform {
namespace {

constexpr int64_t NOW = 1700000000;

class RecordingListener : public StoreListener {
public:
    void OnInitialized() override { ++initialised; }
    void OnInitializeFailed(const std::string&) override {}
    void ProcessPurchase(const StoreProduct& product) override { purchased.push_back(product); }
    // Keeps the id together with the reason, so that a test can compare both in one step.
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) override {
        failed.emplace_back(product.id, reason);
    }

    int initialised = 0;
    std::vector<StoreProduct> purchased;
    std::vector<std::pair<std::string, PurchaseFailureReason>> failed;
};

class LocalStoreTest : public ::testing::Test {
protected:
    LocalStoreTest() : store("secret", [] { return NOW; }) {
        // Prices are whole hundredths, so 499 stands for 4.99. The listener is declared after the
        // store, but both exist by the time this body runs.
        store.Initialize({{"gems_5", 499}, {"gems_1", 100}, {"gems_2", 150}}, listener);
    }

    LocalStore store;
    RecordingListener listener;
};

TEST_F(LocalStoreTest, AnswersArriveOnlyFromUpdate) {
    EXPECT_EQ(listener.initialised, 0);
    store.InitiatePurchase("gems_5");
    EXPECT_TRUE(listener.purchased.empty());
    store.Update();
    EXPECT_EQ(listener.initialised, 1);
    EXPECT_EQ(listener.purchased.size(), 1u);
}

TEST_F(LocalStoreTest, PricesReadAsTheShopShowsThem) {
    EXPECT_EQ(store.FindProduct("gems_5")->localizedPriceString, "4.99$");
    // Zeros at the end are dropped, and the point with them: 100 reads as 1$ and 150 as 1.5$.
    EXPECT_EQ(store.FindProduct("gems_1")->localizedPriceString, "1$");
    EXPECT_EQ(store.FindProduct("gems_2")->localizedPriceString, "1.5$");
    EXPECT_DOUBLE_EQ(store.FindProduct("gems_5")->localizedPrice, 4.99);
    EXPECT_EQ(store.FindProduct("unknown"), nullptr);
}

TEST_F(LocalStoreTest, APurchaseCarriesAReceiptSignedOverProductTransactionAndTime) {
    store.InitiatePurchase("gems_5");
    // The same product is bought twice on purpose: the transaction ids must differ even though
    // product and time are equal.
    store.InitiatePurchase("gems_5");
    store.Update();
    ASSERT_EQ(listener.purchased.size(), 2u);
    const StoreProduct& first = listener.purchased[0];
    EXPECT_NE(first.transactionId, listener.purchased[1].transactionId);
    const nlohmann::json receipt = nlohmann::json::parse(first.receipt);
    EXPECT_EQ(receipt["productId"], "gems_5");
    EXPECT_EQ(receipt["transactionId"], first.transactionId);
    EXPECT_EQ(receipt["purchaseTime"], NOW);
    // The signed text is product id, transaction id and time in that order, joined by line breaks.
    // Changing the order or the separator would change the signature.
    EXPECT_EQ(receipt["signature"],
              signing::HmacSha256Hex("secret", "gems_5\n" + first.transactionId + "\n" + std::to_string(NOW)));
}

TEST_F(LocalStoreTest, FailuresReachTheListenerOnceAndTheNextPurchaseSucceeds) {
    // Used up by the first purchase. The unknown product then fails for its own reason, and the
    // last purchase goes through.
    store.FailNextPurchase(PurchaseFailureReason::UserCancelled);
    store.InitiatePurchase("gems_5");
    store.InitiatePurchase("unknown");
    store.InitiatePurchase("gems_5");
    store.Update();
    ASSERT_EQ(listener.failed.size(), 2u);
    EXPECT_EQ(listener.failed[0], std::make_pair(std::string("gems_5"), PurchaseFailureReason::UserCancelled));
    EXPECT_EQ(listener.failed[1], std::make_pair(std::string("unknown"), PurchaseFailureReason::ProductUnavailable));
    EXPECT_EQ(listener.purchased.size(), 1u);
}

}  // namespace
}  // namespace platform
