#pragma once

#include <string>

#include "platform/store/PurchaseFailureReason.h"
#include "platform/store/StoreProduct.h"

namespace platform {

// Receives the store's answers, always from Store::Update on the caller's thread.
class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(const std::string& reason) = 0;
    // A completed purchase; the store considers it finished once this returns.
    virtual void ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
};

}  // namespace platform
