#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/store/Store.h"

// A store whose purchases the player confirms first in the game's own
// dialog, as a phone's store shows its own: confirming starts the purchase in
// the store behind it; cancelling ends it as the store's cancelled dialog
// does (OnPurchaseFailed, UserCancelled). Without a UI root to show the
// dialog, the purchase fails as unavailable.
class DialogStore final : public platform::Store {
public:
    explicit DialogStore(std::unique_ptr<platform::Store> store) : _store(std::move(store)) {}

    void Initialize(const std::vector<platform::StoreProductDefinition>& products,
                    platform::StoreListener& listener) override;
    bool IsInitialized() const override { return _store->IsInitialized(); }
    const platform::StoreProduct* FindProduct(const std::string& id) const override { return _store->FindProduct(id); }
    void InitiatePurchase(const std::string& id) override;
    void RestoreTransactions(std::function<void(bool)> done) override { _store->RestoreTransactions(std::move(done)); }
    void Update() override;

    platform::Store& Inner() { return *_store; }

private:
    void Fail(const std::string& id, platform::PurchaseFailureReason reason);

    std::unique_ptr<platform::Store> _store;
    platform::StoreListener* _listener = nullptr;
    std::deque<std::function<void()>> _pending;
    // The answer of the dialog on screen outlives this store only through this.
    std::shared_ptr<DialogStore*> _lifeline = std::make_shared<DialogStore*>(this);
};
