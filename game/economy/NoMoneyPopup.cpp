/*
 * Fills the popup's gem, coin and price texts from the assortment when it awakes, and ties OK to
 * the purchase.
 */
#include "game/economy/NoMoneyPopup.h"

#include "game/economy/Offer.h"
#include "game/economy/Purchasing.h"
#include "game/foundation/Tarvo_Utility.h"

void NoMoneyPopup::Awake() {
    Popup::Awake();
    // Captures nothing, as _saleID is static, and does not itself close the popup.
    OnClickOk = [] {
        if (Purchasing* purchasing = Purchasing::Instance()) purchasing->BuyConsumable(_saleID);
    };
    const Offer offer = Offer::Find(_saleID);
    _sale = offer.item;
    Offer::Write(_countCrystals, Tarvo_Utility::FormatStringNumberWithSpace(_sale.cristals));
    Offer::Write(_countCoins, "+" + Tarvo_Utility::FormatStringNumberWithSpace(_sale.coins));
    Offer::Write(_priceText, offer.localizedPrice);
}
