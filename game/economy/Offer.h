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
    static void Write(const engine::Ref<engine::Text>& text, const std::string& value);
};
