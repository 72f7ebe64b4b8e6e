/*
 * Looks up an offer's contents and price for the popups and the purchase dialog. Without a
 * Purchasing instance or a matching item, Find logs a warning and returns a default Offer.
 */
#include "game/economy/Offer.h"

#include "engine/log/Log.h"
#include "game/economy/ProductReal.h"
#include "game/economy/Purchasing.h"

Offer Offer::Find(const std::string& id) {
    Offer offer;
    Purchasing* purchasing = Purchasing::Instance();
    const ShopItemData* item = purchasing ? purchasing->GetProductByID(id) : nullptr;
    if (!item) {
        engine::Log::Warning("The offer '" + id + "' is not in the assortment");
        return offer;
    }
    offer.item = *item;
    offer.localizedPrice = PriceOf(*item);
    return offer;
}

std::string Offer::PriceOf(const ShopItemData& item) {
    const Purchasing* purchasing = Purchasing::Instance();
    const platform::StoreProduct* product = purchasing ? purchasing->GetStoreItem(item.id) : nullptr;
    // The store's own price text wins; a missing product or empty text falls back to the item's
    // dollar cost.
    if (product && !product->localizedPriceString.empty()) return product->localizedPriceString;
    return ProductReal::FormatUsd(item.usdCost);
}

// An unset text reference is skipped, so a template may leave a part out.
void Offer::Write(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}
