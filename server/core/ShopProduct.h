#pragma once

#include <string>

namespace slotserver {

// One product of the shop. cristalCost 0 means it is sold for real money
// (then usdCost, in cents, is its price); otherwise it is paid with gems.
struct ShopProduct {
    std::string id;
    int cristals = 0;
    int coins = 0;
    int cristalCost = 0;
    int usdCost = 0;
    std::string priceType = "STANDARD";

    bool IsMoneyProduct() const { return cristalCost == 0; }
};

}  // namespace slotserver
