#include "game/economy/Offer.h"

#include "engine/log/Log.h"
#include "game/economy/Purchasing.h"

Offer Offer::Find(const std::string& id) {
    Offer offer;
    Purchasing* purchasing = Purchasing::Instance();
    const ShopItemData* item = purchasing ? purchasing->GetProductByID(id) : nullptr;
    if (item) {
        offer.item = *item;
    } else {
        engine::Log::Warning("The offer '" + id + "' is not in the assortment");
    }
    const platform::StoreProduct* product = purchasing ? purchasing->GetStoreItem(id) : nullptr;
    if (product) offer.localizedPrice = product->localizedPriceString;
    return offer;
}

void Offer::Write(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}
