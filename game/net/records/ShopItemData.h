#pragma once

#include <string>
#include <string_view>

#include "engine/json/JsonObjectView.h"

// One product of the shop assortment (a JSON array of them); the client
// also fills one to describe a reward it shows.
struct ShopItemData {
    static constexpr std::string_view RECORD_NAME = "ShopItemData";

    std::string id;  // also the store's product id
    int cristals = 0;
    int coins = 0;
    int cristalCost = 0;
    int usdCost = 0;  // US cents
    std::string priceType;  // a PriceType name

    void Read(engine::JsonObjectView& json) {
        json.Get("id", id);
        json.Get("cristals", cristals);
        json.Get("coins", coins);
        json.Get("cristalCost", cristalCost);
        json.Get("usdCost", usdCost);
        json.Get("priceType", priceType);
    }
};
