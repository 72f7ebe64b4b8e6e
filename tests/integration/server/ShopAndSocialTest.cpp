/*
 * Tests the shop and the social link of the server through its HTTP API: redeeming store receipts,
 * spending gems, and linking or merging accounts. Receipts and social tokens are made by the local
 * store and social classes with secrets from the server's settings, so a test can also build ones
 * the server must refuse. Most tests send a request, check the answer, and then read the player's
 * record again to see what was really kept. An account merge takes two steps: /fbauth answers 428
 * with the other account, and /fbauthdeside carries the choice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "platform/social/LocalSocial.h"
#include "platform/store/LocalStore.h"
#include "tests/integration/server/ServerFixture.h"

namespace {

using nlohmann::json;
using testsupport::ApiClient;

class CapturingListener : public platform::StoreListener {
public:
    void OnInitialized() override {}
    void OnInitializeFailed(const std::string&) override {}
    void ProcessPurchase(const platform::StoreProduct& product) override { purchased.push_back(product); }
    void OnPurchaseFailed(const platform::StoreProduct&, platform::PurchaseFailureReason) override {}

    std::vector<platform::StoreProduct> purchased;
};

class ShopAndSocial : public testsupport::ServerFixture {
protected:
    // Buys `productId` in the local store, as the client's store would.
    platform::StoreProduct StorePurchase(const std::string& productId) {
        // Signing with the secret from the settings is what lets the server accept the receipt.
        platform::LocalStore store(settings.storeReceiptSecret);
        CapturingListener listener;
        store.Initialize({{productId, 499}}, listener);
        store.InitiatePurchase(productId);
        store.Update();
        // at(0) throws when the store delivered nothing, so the test stops here and does not go on
        // with an empty product.
        return listener.purchased.at(0);
    }

    // Static and free of side effects on the product, so a test can send one purchase again or
    // from another player.
    static httplib::Result Redeem(ApiClient& player, const platform::StoreProduct& product) {
        return player.Post(
            "/purchase",
            {{"purchaseId", product.id}, {"receipt", product.receipt}, {"transactionID", product.transactionId}});
    }

    // Makes a token for the user, by default issued at the test clock's current time and signed
    // with the server's own secret. Since 0 stands for "now", a token issued at time 0 can't be
    // asked for.
    std::string SocialToken(const std::string& userId, int64_t issuedAt = 0, const std::string& secret = {}) {
        platform::SocialProfile profile;
        profile.userId = userId;
        return platform::LocalSocial(profile, secret.empty() ? settings.socialTokenSecret : secret)
            .SignToken(userId, issuedAt == 0 ? clock.Now() : issuedAt);
    }
};

// A token the social network did not issue to the user it is sent for, or
// one no longer good, is refused with the reason, and the account stays as it was.
TEST_P(ShopAndSocial, SocialTokensThatAreForgedForeignOrOutOfDateAreRefusedWithTheReason) {
    const int64_t now = START_TIME;
    const int64_t life = settings.socialTokenSeconds;
    const std::string notIssued = "not issued to this social user";
    const std::string expired = "expired";
    // The token is a function of the user id because each run below uses a new user, and the id is
    // part of what is signed.
    struct Case {
        const char* what;
        std::function<std::string(const std::string& userId)> token;
        std::string reason;  // empty: accepted
    };
    const auto changedLast = [](std::string token) {
        // Swaps the last character for one that is sure to differ: '0' becomes '1' and anything
        // else becomes '0'. The length stays the same, so only the signature's content is wrong.
        token.back() = token.back() == '0' ? '1' : '0';
        return token;
    };
    // The two expiry cases pin the limit to the second: a token exactly `life` seconds old is
    // accepted, one a second older is not. A token dated an hour ahead is refused with the same
    // reason as an old one.
    const std::vector<Case> cases = {
        {"a good token", [&](const std::string& id) { return SocialToken(id, now); }, ""},
        {"at the end of its life", [&](const std::string& id) { return SocialToken(id, now - life); }, ""},
        {"another user's", [&](const std::string& id) { return SocialToken(id + "0", now); }, notIssued},
        {"signed with another key", [&](const std::string& id) { return SocialToken(id, now, "another-key"); },
         notIssued},
        {"a changed signature", [&](const std::string& id) { return changedLast(SocialToken(id, now)); }, notIssued},
        {"a changed issue time",
         [&](const std::string& id) {
             // Keeps the signature made for `now` but puts now + 1 in front of the dot, so the
             // time no longer matches what was signed.
             const std::string token = SocialToken(id, now);
             return std::to_string(now + 1) + token.substr(token.find('.'));
         },
         notIssued},
        {"no signature", [&](const std::string&) { return std::to_string(now); }, notIssued},
        {"not a token", [](const std::string&) { return std::string("hello"); }, notIssued},
        {"expired", [&](const std::string& id) { return SocialToken(id, now - life - 1); }, expired},
        {"dated ahead of the clock", [&](const std::string& id) { return SocialToken(id, now + 3600); }, expired},
    };
    int user = 700;
    for (const Case& c : cases) {
        for (const char* path : {"/fbauth", "/fbauthdeside"}) {
            SCOPED_TRACE(std::string(c.what) + " at " + path);
            // Each of the 20 runs gets its own user, 701 to 720, and its own player. A user linked
            // by an earlier accepted token would bring a merge offer in place of the expected 200.
            const std::string userId = std::to_string(++user);
            auto player = NewPlayer();
            const httplib::Result answer =
                player->Post(path, {{"userId", userId}, {"token", c.token(userId)}, {"choice", "0"}});
            const json record = player->Player();
            if (c.reason.empty()) {
                EXPECT_EQ(answer->status, 200);
                EXPECT_EQ(record["fbUserId"], userId);
                continue;
            }
            EXPECT_EQ(answer->status, 400);
            // The reason only has to occur within the error text, so the wording around it may
            // change.
            EXPECT_NE(json::parse(answer->body)["error"].get<std::string>().find(c.reason), std::string::npos)
                << answer->body;
            // Reading the record again shows that the refusal neither linked the user nor paid the
            // link reward.
            EXPECT_EQ(record["fbUserId"], "");
            EXPECT_EQ(record["balance"], settings.startingBalance);
        }
    }
}

TEST_P(ShopAndSocial, TheAssortmentListsEveryTierOfTheShop) {
    auto player = NewPlayer();
    const json items = ApiClient::Json(player->Get("/shopassortment"));
    std::set<std::string> tiers;
    for (const json& item : items) tiers.insert(item["priceType"]);
    // Comparing whole sets fails on a missing tier and also on an unknown new one.
    EXPECT_EQ(tiers, (std::set<std::string>{"STANDARD", "BONUS", "SALE", "PROPOSAL"}));
    const auto proposal =
        std::find_if(items.begin(), items.end(), [](const json& i) { return i["id"] == "buy_proposal_01"; });
    ASSERT_NE(proposal, items.end());
    // The proposal has no price in gems; it is bought with a store receipt.
    EXPECT_EQ((*proposal)["cristalCost"], 0);
}

// The first redemption adds 50 gems. Sending the same receipt again still answers with the record,
// but the total stays at the old gems plus 50, not plus 100. Another account gets 400 for it and
// keeps its starting gems.
TEST_P(ShopAndSocial, AStorePurchaseIsCreditedOnceAndOnlyToItsAccount) {
    auto buyer = NewPlayer();
    auto other = NewPlayer();
    const int64_t gems = buyer->Player()["cristalBalance"];
    const platform::StoreProduct product = StorePurchase("buy_gems_03");

    const json record = ApiClient::Json(Redeem(*buyer, product));
    EXPECT_EQ(record["cristalBalance"], gems + 50);
    // The answer also has to carry a first purchase mark, not null, once a store purchase was
    // credited.
    EXPECT_FALSE(record["firstPurchase"].is_null());
    EXPECT_EQ(ApiClient::Json(Redeem(*buyer, product))["cristalBalance"], gems + 50);
    EXPECT_EQ(Redeem(*other, product)->status, 400);
    EXPECT_EQ(other->Player()["cristalBalance"], settings.startingGems);
}

TEST_P(ShopAndSocial, GemsBuyCoinsWhileTheyLast) {
    auto player = NewPlayer();
    const json before = player->Player();
    const json after = ApiClient::Json(player->Post("/purchase", {{"purchaseId", "buy_coins_01"}}));
    EXPECT_EQ(after["cristalBalance"], before["cristalBalance"].get<int64_t>() - 5);
    EXPECT_EQ(after["balance"], before["balance"].get<int64_t>() + 5000);
    // Leaves one gem less than the price of 5, the closest case that must be refused.
    Admin([](slotserver::AdminCommands& admin, int64_t id) { admin.SetGems(id, 4); });
    EXPECT_EQ(player->Post("/purchase", {{"purchaseId", "buy_coins_01"}})->status, 400);
    // The refused purchase must not have added another 5000 coins.
    EXPECT_EQ(player->Player()["balance"], after["balance"]);
}

// Shows the choice "1": the second device gives up its own account, and its existing session goes
// on with the social one. Level 30 against a new account's level 1 tells the two apart in each
// answer.
TEST_P(ShopAndSocial, LinkingASecondDeviceOffersTheMergeAndTakingTheSocialAccountMovesTheSession) {
    auto first = NewPlayer();
    const std::map<std::string, std::string> link = {{"userId", "555"}, {"token", SocialToken("555")}};
    const json linked = ApiClient::Json(first->Post("/fbauth", link));
    EXPECT_EQ(linked["fbUserId"], "555");
    EXPECT_EQ(linked["balance"], settings.startingBalance + settings.socialLinkCoins);
    // Set before the second device exists, while the first player is the only one this test has
    // made.
    Admin([](slotserver::AdminCommands& admin, int64_t id) { admin.SetLevel(id, 30); });

    auto second = NewPlayer();
    const httplib::Result offer = second->Post("/fbauth", link);
    ASSERT_EQ(offer->status, 428);
    EXPECT_EQ(json::parse(offer->body)["level"], 30);
    EXPECT_EQ(second->Player()["level"], 1);  // the offer changes nothing

    auto decided = link;
    decided["choice"] = "1";
    EXPECT_EQ(ApiClient::Json(second->Post("/fbauthdeside", decided))["level"], 30);
    // The same client asks again without signing in anew, so this proves the session itself now
    // points to the other account.
    EXPECT_EQ(second->Player()["level"], 30);
    EXPECT_EQ(second->Player()["fbUserId"], "555");
}

// Shows the choice "0": the second device keeps its own account and takes the social user away
// from the first. A user is linked to one account at a time, so the first ends up unlinked and is
// itself offered the merge when it tries again.
TEST_P(ShopAndSocial, KeepingTheDeviceAccountMovesTheLinkToIt) {
    auto first = NewPlayer();
    const std::map<std::string, std::string> link = {{"userId", "555"}, {"token", SocialToken("555")}};
    first->Post("/fbauth", link);
    auto second = NewPlayer();
    ASSERT_EQ(second->Post("/fbauth", link)->status, 428);

    auto decided = link;
    decided["choice"] = "0";
    const json kept = ApiClient::Json(second->Post("/fbauthdeside", decided));
    EXPECT_EQ(kept["fbUserId"], "555");
    EXPECT_EQ(kept["balance"], settings.startingBalance);  // a merge earns no second link reward
    EXPECT_EQ(first->Player()["fbUserId"], "");
    EXPECT_EQ(first->Post("/fbauth", link)->status, 428);  // now the first device is offered the merge
}

// In each round the first account links a new user and a second device then takes that user over,
// leaving the first free to link the next. The first balance must stay at the start plus one
// reward in all three rounds, not grow to two or three rewards.
TEST_P(ShopAndSocial, TheLinkRewardIsPaidOncePerAccountHoweverManyUsersItLinksInTurn) {
    auto first = NewPlayer();
    for (const std::string user : {"555", "556", "557"}) {
        SCOPED_TRACE(user);
        const std::map<std::string, std::string> link = {{"userId", user}, {"token", SocialToken(user)}};
        const json linked = ApiClient::Json(first->Post("/fbauth", link));
        EXPECT_EQ(linked["fbUserId"], user);
        EXPECT_EQ(linked["balance"], settings.startingBalance + settings.socialLinkCoins);
        // Another device takes the user over, which leaves the first one unlinked.
        auto second = NewPlayer();
        ASSERT_EQ(second->Post("/fbauth", link)->status, 428);
        auto decided = link;
        decided["choice"] = "0";
        // The device that takes the user over gets no reward either, so passing a user between
        // accounts earns nothing.
        EXPECT_EQ(ApiClient::Json(second->Post("/fbauthdeside", decided))["balance"], settings.startingBalance);
        EXPECT_EQ(first->Player()["fbUserId"], "");
    }
}

// TEST_P tests run only for the parameter values their suite is instantiated with, so the suite
// has to be named here.
SERVER_TESTS_ON_EVERY_STORAGE(ShopAndSocial);

}  // namespace
