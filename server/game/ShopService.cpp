/*
 * Lists the shop's products and sells them for money or for gems. A purchase first settles what
 * needs no database (product, kind of payment, receipt), then loads the account, checks it,
 * credits it and saves it in one write transaction. The answer is the updated player record, kept
 * under the request's key in that same transaction.
 */
#include "server/game/ShopService.h"

#include <nlohmann/json.hpp>

#include "server/core/ApiError.h"
#include "server/game/AccountLookup.h"
#include "server/game/BalanceRule.h"
#include "server/game/KeptAnswers.h"
#include "server/storage/Accounts.h"
#include "server/storage/Database.h"
#include "server/storage/Purchases.h"

namespace slotserver {

namespace {

// Either credit may throw at the balance maximum. Callers save only afterwards, so a refused
// product leaves no half-credited account.
void Credit(Account& account, const ShopProduct& product) {
    account.gems = BalanceRule::Credit(account.gems, product.cristals);
    account.balance = BalanceRule::Credit(account.balance, product.coins);
}

}  // namespace

ShopService::ShopService(Database& db, const ServerSettings& settings, const Clock& clock)
    : _db(db), _settings(settings), _clock(clock), _records(settings), _receipts(settings.storeReceiptSecret) {}

// Must run inside the write transaction, after the save: Keep throws Taken if the key was stored
// meanwhile, and that has to undo the purchase.
std::string ShopService::Kept(const RequestKey& key, std::string answer) {
    KeptAnswers(_db, _clock).Keep(key, 200, answer);
    return answer;
}

// Lists the whole shop whatever the account; whether a product is sold to it is decided at the
// purchase.
std::string ShopService::Assortment() const {
    nlohmann::json items = nlohmann::json::array();
    for (const ShopProduct& product : _settings.shop) {
        items.push_back({{"id", product.id},
                         {"cristals", product.cristals},
                         {"coins", product.coins},
                         {"cristalCost", product.cristalCost},
                         {"usdCost", product.usdCost},
                         {"priceType", product.priceType}});
    }
    return items.dump();
}

// `money` is the way the caller wants to pay. The reference points into the settings, so it stays
// usable inside the transaction.
const ShopProduct& ShopService::RequireProduct(const std::string& productId, bool money) const {
    const ShopProduct* product = _settings.FindProduct(productId);
    if (!product) throw ApiError(400, "unknown product");
    if (product->IsMoneyProduct() != money) {
        throw ApiError(400, money ? "the product is sold for gems, not money" : "the product is sold for money");
    }
    return *product;
}

void ShopService::RequireOnSaleTo(const Account& account, const ShopProduct& product) {
    // An account has two tiers, one for money and one for gems, and the product's kind of payment
    // picks which one counts.
    const std::string& tier = product.IsMoneyProduct() ? account.realPriceType : account.hardPriceType;
    if (product.priceType != tier && product.priceType != ShopProduct::OFFER_TIER) {
        throw ApiError(400, "the product is not sold to the account's price tier");
    }
    // Only BuyWithMoney sets firstPurchase, so buying with gems does not use up this offer.
    if (product.firstPurchaseOnly && account.firstPurchase) {
        throw ApiError(400, "the product is sold only as a first purchase");
    }
}

std::string ShopService::BuyWithMoney(int64_t accountId, const std::string& productId, const std::string& receipt,
                                      const std::string& transactionId, const RequestKey& key) {
    const ShopProduct& product = RequireProduct(productId, true);
    // The receipt is verified together with the product and transaction ids, so it counts for that
    // pair only.
    if (!_receipts.Verify(receipt, productId, transactionId)) throw ApiError(400, "the receipt is not valid");
    const int64_t now = _clock.Now();
    return _db.Write([&] {
        Account account = RequireAccount(_db, accountId);
        Purchases purchases(_db);
        // A transaction already redeemed by this account is answered with the current record and
        // credits nothing. This comes before RequireOnSaleTo because the first redemption set
        // firstPurchase, and a retry for a first-purchase product would otherwise be refused.
        if (const auto redeemed = purchases.Find(transactionId)) {
            if (redeemed->accountId != accountId) throw ApiError(400, "the transaction belongs to another account");
            return _records.Json(_db, account);
        }
        RequireOnSaleTo(account, product);
        purchases.Insert(transactionId, accountId, productId, now);
        Credit(account, product);
        // Set once, so it keeps the time of the earliest money purchase.
        if (!account.firstPurchase) account.firstPurchase = now;
        account.lastAction = now;
        Accounts(_db).Save(account);
        return Kept(key, _records.Json(_db, account));
    });
}

std::string ShopService::BuyWithGems(int64_t accountId, const std::string& productId, const RequestKey& key) {
    const ShopProduct& product = RequireProduct(productId, false);
    const int64_t now = _clock.Now();
    return _db.Write([&] {
        Account account = RequireAccount(_db, accountId);
        RequireOnSaleTo(account, product);
        if (account.gems < product.cristalCost) throw ApiError(400, "not enough gems");
        // The price goes off before the credit, so gems in the product cannot help pay for it:
        // with 30 gems, a cost of 20 and 5 gems inside, the account goes to 10 and then 15.
        account.gems -= product.cristalCost;
        Credit(account, product);
        account.lastAction = now;
        Accounts(_db).Save(account);
        return Kept(key, _records.Json(_db, account));
    });
}

}  // namespace slotserver
