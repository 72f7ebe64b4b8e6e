/*
 * Plays the part of an in-app store by pricing the given products, signing a receipt for a
 * purchase and queueing the answers. Initialize fills the catalogue and sets the listener, which
 * has to come before a purchase. Calls only add closures to _pending; Update runs them, so the
 * listener hears nothing until then. The listener is kept as a plain pointer and must stay alive
 * for as long as Update may deliver to it.
 */
#include "platform/store/LocalStore.h"

#include <chrono>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "platform/signing/Signing.h"

namespace platform {

namespace {

int64_t SystemSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// 499 cents reads "4.99$", 100 cents "1$".
std::string PriceText(int64_t cents) {
    char text[32];
    // The fewest decimals that show the price exactly are chosen: 250 is no multiple of 100 but
    // one of 10, so it reads "2.5$".
    if (cents % 100 == 0)
        std::snprintf(text, sizeof text, "%lld$", static_cast<long long>(cents / 100));
    else if (cents % 10 == 0)
        std::snprintf(text, sizeof text, "%.1f$", static_cast<double>(cents) / 100.0);
    else
        std::snprintf(text, sizeof text, "%.2f$", static_cast<double>(cents) / 100.0);
    return text;
}

}  // namespace

LocalStore::LocalStore(std::string receiptSecret, TimeSource now)
    : _secret(std::move(receiptSecret)), _now(now ? std::move(now) : TimeSource(SystemSeconds)) {}

void LocalStore::Initialize(const std::vector<StoreProductDefinition>& products, StoreListener& listener) {
    // Initialising again replaces the catalogue, which also ends the life of pointers FindProduct
    // gave out earlier.
    _products.clear();
    for (const StoreProductDefinition& definition : products) {
        StoreProduct product;
        product.id = definition.id;
        product.availableToPurchase = true;
        product.localizedPriceString = PriceText(definition.usdCents);
        product.localizedPrice = static_cast<double>(definition.usdCents) / 100.0;
        _products[definition.id] = product;
    }
    _listener = &listener;
    _pending.emplace_back([this] { _listener->OnInitialized(); });
}

const StoreProduct* LocalStore::FindProduct(const std::string& id) const {
    const auto found = _products.find(id);
    return found == _products.end() ? nullptr : &found->second;
}

void LocalStore::InitiatePurchase(const std::string& id) {
    if (!_listener) {
        engine::Log::Warning("LocalStore: a purchase before initialisation");
        return;
    }
    const auto known = _products.find(id);
    // An unknown id is answered before the planned failure is looked at, so it does not use up
    // FailNextPurchase.
    if (known == _products.end()) {
        StoreProduct product;
        product.id = id;
        _pending.emplace_back(
            [this, product] { _listener->OnPurchaseFailed(product, PurchaseFailureReason::ProductUnavailable); });
        return;
    }
    if (_nextFailure) {
        const PurchaseFailureReason reason = *_nextFailure;
        // Cleared at once so that just one purchase fails, even when several are started before
        // the next Update.
        _nextFailure.reset();
        _pending.emplace_back(
            [this, product = known->second, reason] { _listener->OnPurchaseFailed(product, reason); });
        return;
    }
    StoreProduct purchased = SignedPurchase(known->second);
    // The catalogue keeps the latest receipt for FindProduct, while the closure holds its own
    // copy. Buying the same product twice before an Update thus still delivers two different
    // transactions.
    known->second = purchased;
    _pending.emplace_back([this, purchased] { _listener->ProcessPurchase(purchased); });
}

StoreProduct LocalStore::SignedPurchase(const StoreProduct& product) const {
    StoreProduct purchased = product;
    purchased.transactionId = "LOCAL-" + signing::RandomHex(16);
    const int64_t time = _now();
    // The signed text and the JSON must carry the same id, transaction and time, as a checker
    // rebuilds this text from the receipt's fields. The clock is therefore read once for both.
    const std::string message = product.id + "\n" + purchased.transactionId + "\n" + std::to_string(time);
    purchased.receipt = nlohmann::json{{"productId", product.id},
                                       {"transactionId", purchased.transactionId},
                                       {"purchaseTime", time},
                                       {"signature", signing::HmacSha256Hex(_secret, message)}}
                            .dump();
    return purchased;
}

void LocalStore::RestoreTransactions(std::function<void(bool)> done) {
    // Nothing is ever left to restore: every purchase completes at once.
    _pending.emplace_back([done = std::move(done)] { done(true); });
}

void LocalStore::Update() {
    // Answers queued while delivering these wait for the next Update.
    std::deque<std::function<void()>> due;
    // Swapping empties _pending first, so a listener that starts a purchase from its callback does
    // not add to the deque being looped over, which would invalidate the loop's iterators.
    due.swap(_pending);
    for (auto& answer : due) answer();
}

}  // namespace platform
