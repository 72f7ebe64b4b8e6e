#include "game/economy/FirstPurchasePopup.h"

#include "game/economy/Offer.h"
#include "game/economy/Purchasing.h"

void FirstPurchasePopup::Awake() {
    Popup::Awake();
    OnClickOk = [this] {
        if (Purchasing* purchasing = Purchasing::Instance()) purchasing->BuyConsumable(_saleID);
        Hide();
    };
    const Offer offer = Offer::Find(_saleID);
    _sale = offer.item;
    Offer::Write(_quantityCrystal, std::to_string(_sale.cristals));
    Offer::Write(_oldQuantityCrystal, std::to_string(OldQuantity(_sale.cristals)));
    Offer::Write(_price, offer.localizedPrice);
}

void FirstPurchasePopup::Show() {
    Popup::Show();
    IsShowInSession = true;
}

void FirstPurchasePopup::Hide() { engine::GameObject::Destroy(Owner()); }
