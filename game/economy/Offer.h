#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/text/Text.h"
#include "game/net/records/ShopItemData.h"

// What the offer popups read for their product: the assortment item and the
// store's price. A missing item or store reads as an empty offer, logged.
struct Offer {
    ShopItemData item;
    std::string localizedPrice;

    static Offer Find(const std::string& id);
    // The store's price of an item, or the assortment's while the store does
    // not know it (not initialised yet, or the product is missing there).
    static std::string PriceOf(const ShopItemData& item);
    static void Write(const engine::Ref<engine::Text>& text, const std::string& value);
};
