/*
 * Wraps a store, forwarding the game's requests unchanged and taking the listener's place for the
 * answers. Initialize comes first, since it sets the listener that purchases and failures are
 * passed to.
 */
#pragma once

#include <memory>

#include "game/app/replay/PlatformTap.h"
#include "platform/store/Store.h"

// A store whose every answer to the game is told to a tap on its way.
class TappedStore final : public platform::Store, private platform::StoreListener {
public:
    // The name the tap gets with each answer, different from the one TappedAdNetwork uses.
    static constexpr const char* DOOR = "store";

    TappedStore(std::unique_ptr<platform::Store> store, PlatformTap& tap) : _store(std::move(store)), _tap(tap) {}

    void Initialize(const std::vector<platform::StoreProductDefinition>& products,
                    platform::StoreListener& listener) override;
    bool IsInitialized() const override { return _store->IsInitialized(); }
    // Hands out the wrapped store's own pointer, and the tap is not told of the lookup.
    const platform::StoreProduct* FindProduct(const std::string& id) const override { return _store->FindProduct(id); }
    void InitiatePurchase(const std::string& id) override { _store->InitiatePurchase(id); }
    void RestoreTransactions(std::function<void(bool)> done) override;
    void Update() override { _store->Update(); }

private:
    void OnInitialized() override;
    void OnInitializeFailed(const std::string& reason) override;
    void ProcessPurchase(const platform::StoreProduct& product) override;
    void OnPurchaseFailed(const platform::StoreProduct& product, platform::PurchaseFailureReason reason) override;

    std::unique_ptr<platform::Store> _store;
    PlatformTap& _tap;  // the session record's, which outlives the engine
    // Not owned; null until Initialize, and needed for as long as the store can answer.
    platform::StoreListener* _listener = nullptr;
};
