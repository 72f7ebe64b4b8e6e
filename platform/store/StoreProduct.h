#pragma once

#include <cstdint>
#include <string>

namespace platform {

// A consumable product the store was initialised with.
struct StoreProductDefinition {
    std::string id;
    int64_t usdCents = 0;
};

// A store product as the game sees it: its price metadata and, after a
// purchase, the receipt and transaction id to hand to the game server.
struct StoreProduct {
    std::string id;
    bool availableToPurchase = false;
    std::string localizedPriceString;  // "4.99$"
    double localizedPrice = 0;
    std::string isoCurrencyCode = "USD";
    std::string receipt;
    std::string transactionId;
};

}  // namespace platform
