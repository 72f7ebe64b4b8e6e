#pragma once

#include <string>

#include "game/economy/ProductBase.h"

// A cell of the shop's Offers panel: one of the game's offers (the no-money
// deal, the starter pack), sold for money whatever the player's tier.
// currencyCount shows the gems, bonusCurrencyCount the coins that come with
// them, _oldQuantity the struck-through gems of the starter pack.
class ProductOffer : public ProductBase {
public:
    engine::Ref<engine::Text> title;

    void SetItem(const ShopItemData& data, PriceType priceType) override;

private:
    // Parts the template wires in.
    friend class UITemplates;
    engine::Ref<engine::Text> _oldQuantity;
};
