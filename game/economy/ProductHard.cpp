/*
 * Fills a cell with its gem price and the coins it gives; a press either posts the purchase or
 * opens the shop's gems tab.
 */
#include "game/economy/ProductHard.h"

#include "game/economy/Player.h"
#include "game/economy/Purchasing.h"
#include "game/foundation/Tarvo_Utility.h"
#include "game/services/GARequests.h"
#include "game/ui/ShopTab.h"
#include "game/ui/ToolBox.h"

void ProductHard::SetItem(const ShopItemData& data, PriceType priceType) {
    ProductBase::SetItem(data, priceType);
    const std::string id = data.id;
    // The handler keeps its own copy of the id, since data is only borrowed for this call.
    BindBuy([this, id] { TryBuy(id); });
    ShowText(price, Tarvo_Utility::FormatStringNumberWithSpace(data.cristalCost));
    ShowText(currencyCount, Tarvo_Utility::FormatStringNumberWithSpace(data.coins));
}

void ProductHard::TryBuy(const std::string& id) {
    // Compares with the balance the client holds; exactly enough gems pass.
    if (Player::Instance()->Model().CristalBalance() < _data.cristalCost) {
        if (ToolBox::UI) ToolBox::UI->OpenShop(static_cast<int>(ShopTab::Gems));
        return;
    }
    if (Purchasing* purchasing = Purchasing::Instance()) purchasing->SendPostForHard(id);
    GARequests::ShopPress("TryBuy_ProductHard");
}
