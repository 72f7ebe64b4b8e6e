#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "game/net/records/PriceType.h"
#include "game/net/records/ShopItemData.h"

// One cell of the shop: what an assortment item gives and what it costs.
class ProductBase : public engine::Component {
public:
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::Text> currencyCount;
    engine::Ref<engine::Text> bonusCurrencyCount;
    engine::Ref<engine::Text> price;

    virtual void SetItem(const ShopItemData& data, PriceType /*priceType*/) { _data = data; }
    void Disable() { Owner().SetActive(false); }
    const ShopItemData& Data() const { return _data; }

protected:
    // The buy button calls `action` from now on (and nothing else).
    void BindBuy(std::function<void()> action);
    // The buy button starts the money purchase of `id`.
    void BindBuyConsumable(const std::string& id);
    static void ShowText(const engine::Ref<engine::Text>& text, const std::string& value);
    static void HideText(const engine::Ref<engine::Text>& text);

    ShopItemData _data;

private:
    std::optional<engine::Event<>::Id> _buySubscription;
};
