#pragma once

#include <string>

#include "game/economy/ProductBase.h"

// A cell sold for money through the store.
class ProductReal : public ProductBase {
public:
    void SetItem(const ShopItemData& data, PriceType priceType) override;

    // US cents as the cell shows them: 499 -> "4.99$", 100 -> "1$".
    static std::string FormatUsd(int cents);

private:
    // Parts the template wires in.
    friend class UITemplates;
    engine::Ref<engine::Text> _oldPrice;
};
