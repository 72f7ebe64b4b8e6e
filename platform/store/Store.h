#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/store/StoreListener.h"
#include "platform/store/StoreProduct.h"

namespace platform {

// An in-app store of consumable products. Every answer reaches the listener
// from Update(), which the game calls once a frame, never from inside a call.
class Store {
public:
    virtual ~Store() = default;

    virtual void Initialize(const std::vector<StoreProductDefinition>& products, StoreListener& listener) = 0;
    virtual bool IsInitialized() const = 0;
    // None when the store does not know the id (or is not initialised).
    virtual const StoreProduct* FindProduct(const std::string& id) const = 0;
    virtual void InitiatePurchase(const std::string& id) = 0;
    // Apple's restore of earlier transactions; answers whether it ran.
    virtual void RestoreTransactions(std::function<void(bool)> done) = 0;
    virtual void Update() = 0;
};

}  // namespace platform
