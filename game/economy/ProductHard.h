#pragma once

#include <string>

#include "game/economy/ProductBase.h"

// A cell sold for gems through the game server.
class ProductHard : public ProductBase {
public:
    void SetItem(const ShopItemData& data, PriceType priceType) override;
    // Buys when the gems cover the price; otherwise opens the shop on Gems.
    void TryBuy(const std::string& id);
};
