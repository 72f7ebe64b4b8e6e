/*
 * Fills the starter offer's texts on Awake and lets OK start the purchase. Showing it sets the
 * session flag.
 */
#include "game/economy/FirstPurchasePopup.h"

#include "game/economy/Offer.h"
#include "game/economy/Purchasing.h"
#include "game/foundation/Tarvo_Utility.h"

void FirstPurchasePopup::Awake() {
    Popup::Awake();
    OnClickOk = [this] {
        if (Purchasing* purchasing = Purchasing::Instance()) purchasing->BuyConsumable(_saleID);
        Hide();
    };
    const Offer offer = Offer::Find(_saleID);
    _sale = offer.item;
    Offer::Write(_quantityCrystal, Tarvo_Utility::FormatStringNumberWithSpace(_sale.cristals));
    // For example, 500 gems give an old quantity of 166.
    Offer::Write(_oldQuantityCrystal, Tarvo_Utility::FormatStringNumberWithSpace(OldQuantity(_sale.cristals)));
    Offer::Write(_price, offer.localizedPrice);
}

void FirstPurchasePopup::Show() {
    Popup::Show();
    IsShowInSession = true;
}

// Destroys the owning object, so OnClickOk calls this last.
void FirstPurchasePopup::Hide() { engine::GameObject::Destroy(Owner()); }
