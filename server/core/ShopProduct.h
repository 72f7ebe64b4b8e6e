#pragma once

#include <string>

namespace slotserver {

// One product of the shop. cristalCost 0 means it is sold for real money
// (then usdCost, in cents, is its price); otherwise it is paid with gems.
// A product is sold to accounts whose price tier for its kind of payment is
// its priceType; PROPOSAL products are offers made outside the tiers.
struct ShopProduct {
    static constexpr const char* OFFER_TIER = "PROPOSAL";

    std::string id;
    int cristals = 0;
    int coins = 0;
    int cristalCost = 0;
    int usdCost = 0;
    std::string priceType = "STANDARD";
    bool firstPurchaseOnly = false;  // sold only to an account that has bought nothing for money yet

    bool IsMoneyProduct() const { return cristalCost == 0; }
};

}  // namespace slotserver
