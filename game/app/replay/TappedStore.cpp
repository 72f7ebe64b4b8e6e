/*
 * Tells the tap each answer of the store before the game gets it. Most answers come through the
 * listener interface; the result of a restore comes through a callback, which is wrapped to the
 * same effect.
 */
#include "game/app/replay/TappedStore.h"

#include "platform/store/PurchaseFailureReason.h"

void TappedStore::Initialize(const std::vector<platform::StoreProductDefinition>& products,
                             platform::StoreListener& listener) {
    _listener = &listener;
    _store->Initialize(products, *this);
}

void TappedStore::RestoreTransactions(std::function<void(bool)> done) {
    // Captures the tap's address instead of this, so a late answer needs the tap to be alive but
    // not this wrapper.
    _store->RestoreTransactions([tap = &_tap, done = std::move(done)](bool ran) {
        tap->Answered(DOOR, std::string("RestoreTransactions ") + (ran ? "ran" : "did not run"));
        // The caller may pass an empty callback; the tap has heard the result by then all the
        // same.
        if (done) done(ran);
    });
}

void TappedStore::OnInitialized() {
    _tap.Answered(DOOR, "OnInitialized");
    _listener->OnInitialized();
}

void TappedStore::OnInitializeFailed(const std::string& reason) {
    _tap.Answered(DOOR, "OnInitializeFailed " + reason);
    _listener->OnInitializeFailed(reason);
}

// The receipt and the transaction id are the store's secrets and its own
// numbering; the product says which purchase it was.
void TappedStore::ProcessPurchase(const platform::StoreProduct& product) {
    _tap.Answered(DOOR, "ProcessPurchase " + product.id);
    _listener->ProcessPurchase(product);
}

void TappedStore::OnPurchaseFailed(const platform::StoreProduct& product, platform::PurchaseFailureReason reason) {
    _tap.Answered(DOOR,
                  "OnPurchaseFailed " + product.id + " " + std::string(platform::PurchaseFailureReasonName(reason)));
    _listener->OnPurchaseFailed(product, reason);
}
