/*
 * Keeps a shop cell's buy button tied to one action at a time and shows or hides its texts,
 * skipping parts that are not wired.
 */
#include "game/economy/ProductBase.h"

#include "engine/core/GameObject.h"
#include "game/economy/Purchasing.h"

void ProductBase::BindBuy(std::function<void()> action) {
    if (!buyButton) return;
    // Without this a cell filled twice would keep both handlers, and one press would buy twice.
    if (_buySubscription) buyButton->onClick.Unsubscribe(*_buySubscription);
    _buySubscription = buyButton->onClick.Subscribe(std::move(action));
}

void ProductBase::BindBuyConsumable(const std::string& id) {
    BindBuy([id] {
        if (Purchasing* purchasing = Purchasing::Instance()) purchasing->BuyConsumable(id);
    });
}

void ProductBase::ShowText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (!text) return;
    text->text = value;
    text->Owner().SetActive(true);
}

void ProductBase::HideText(const engine::Ref<engine::Text>& text) {
    if (text) text->Owner().SetActive(false);
}
