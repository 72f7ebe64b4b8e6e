#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/store/Store.h"

namespace platform {

// A store that sells without money: every purchase succeeds (unless told to
// fail the next one) and gets a receipt the game server can check, a JSON
// object {"productId", "transactionId", "purchaseTime", "signature"} whose
// signature is the hex HMAC-SHA256, keyed with the shared receipt secret, of
// productId "\n" transactionId "\n" purchaseTime (seconds since the epoch).
class LocalStore final : public Store {
public:
    using TimeSource = std::function<int64_t()>;

    // `now` defaults to the system clock.
    explicit LocalStore(std::string receiptSecret, TimeSource now = {});

    void Initialize(const std::vector<StoreProductDefinition>& products, StoreListener& listener) override;
    bool IsInitialized() const override { return _listener != nullptr; }
    const StoreProduct* FindProduct(const std::string& id) const override;
    void InitiatePurchase(const std::string& id) override;
    void RestoreTransactions(std::function<void(bool)> done) override;
    void Update() override;

    // The next purchase ends in OnPurchaseFailed with this reason, as a
    // cancelled or declined store dialog would.
    void FailNextPurchase(PurchaseFailureReason reason) { _nextFailure = reason; }

private:
    StoreProduct SignedPurchase(const StoreProduct& product) const;

    std::string _secret;
    TimeSource _now;
    StoreListener* _listener = nullptr;
    std::map<std::string, StoreProduct> _products;
    std::optional<PurchaseFailureReason> _nextFailure;
    std::deque<std::function<void()>> _pending;
};

}  // namespace platform
