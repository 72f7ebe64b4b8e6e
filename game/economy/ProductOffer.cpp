/*
 * Shows an offer as a cell bought through the store, giving the starter pack its own title and an
 * old gem amount beside the current one.
 */
#include "game/economy/ProductOffer.h"

#include "game/economy/FirstPurchasePopup.h"
#include "game/economy/Offer.h"
#include "game/foundation/Tarvo_Utility.h"

void ProductOffer::SetItem(const ShopItemData& data, PriceType priceType) {
    ProductBase::SetItem(data, priceType);
    BindBuyConsumable(data.id);
    const bool starter = data.id == FirstPurchasePopup::_saleID;
    ShowText(title, starter ? "STARTER PACK" : "MEGA DEAL");
    ShowText(currencyCount, Tarvo_Utility::FormatStringNumberWithSpace(data.cristals));
    if (data.coins > 0) {
        ShowText(bonusCurrencyCount, "+" + Tarvo_Utility::FormatStringNumberWithSpace(data.coins));
    } else {
        // SetItem can run again on the same cell, so a text left from an earlier item has to be
        // hidden.
        HideText(bonusCurrencyCount);
    }
    if (starter) {
        ShowText(_oldQuantity,
                 Tarvo_Utility::FormatStringNumberWithSpace(FirstPurchasePopup::OldQuantity(data.cristals)));
    } else {
        HideText(_oldQuantity);
    }
    ShowText(price, Offer::PriceOf(data));
}
