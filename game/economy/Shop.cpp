#include "game/economy/Shop.h"

#include "engine/core/Engine.h"
#include "game/economy/Player.h"
#include "game/economy/ProductBase.h"
#include "game/economy/Purchasing.h"
#include "game/foundation/GameEvents.h"
#include "game/services/GARequests.h"
#include "game/ui/ShopTab.h"

void Shop::Awake() {
    BaseWindow::Awake();
    for (std::size_t tab = 0; tab < panelButtons.size(); ++tab) {
        if (panelButtons[tab]) panelButtons[tab]->onClick.Subscribe([this, tab] { OpenPanel(static_cast<int>(tab)); });
    }
}

void Shop::OnEnable() {
    _shopSubscription = GameEvents::OnUpdateShop.Subscribe([this] { UpdateContent(); });
    UpdateContent();
}

void Shop::OnDisable() {
    if (_shopSubscription) GameEvents::OnUpdateShop.Unsubscribe(*_shopSubscription);
    _shopSubscription.reset();
}

void Shop::OpenPanel(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= shopPanels.size() || !shopPanels[index]) return;
    // The other panels go below the dimming panel first: moving only the two
    // would leave a panel that was last above the dimming panel.
    for (std::size_t other = 0; other < shopPanels.size(); ++other) {
        if (other != static_cast<std::size_t>(index) && shopPanels[other]) {
            shopPanels[other]->SetSiblingIndex(DARK_PANEL_PLACE - 1);
        }
    }
    if (darkPanel) darkPanel->SetSiblingIndex(DARK_PANEL_PLACE);
    shopPanels[index]->SetSiblingIndex(CHOSEN_PANEL_PLACE);
    GARequests::ShopPress("OpenPanel_" + std::string(ShopTabName(static_cast<ShopTab>(index))));
}

void Shop::Close() {
    BaseWindow::Close();
    GARequests::ShopPress("ShopClose");
}

void Shop::UpdateContent() {
    Purchasing* purchasing = Purchasing::Instance();
    const PlayerModel& player = Player::Instance()->Model();
    const std::vector<ShopItemData> none;
    Rebuild(_realItems, _realShopItem, _realShopContainer.Get(), purchasing ? purchasing->GetProductsReal() : none,
            player.Data().realPriceType);
    Rebuild(_hardItems, _hardShopItem, _hardShopContainer.Get(), purchasing ? purchasing->GetProductsHard() : none,
            player.Data().hardPriceType);
}

void Shop::Rebuild(std::vector<engine::Ref<ProductBase>>& cells, const std::string& cellTemplate,
                   engine::GameObject* container, const std::vector<ShopItemData>& items,
                   const std::string& tierName) {
    for (const auto& cell : cells) {
        if (cell) engine::GameObject::Destroy(cell->Owner());
    }
    cells.clear();
    const std::optional<PriceType> tier = PriceTypes::Parse(tierName);
    if (!container || !tier) return;
    const engine::Resources& resources = engine::Engine::Current().GetResources();
    for (const ShopItemData& item : items) {
        if (item.priceType != tierName) continue;
        engine::GameObject* created = resources.Instantiate(cellTemplate, container);
        ProductBase* cell = created ? created->GetComponent<ProductBase>() : nullptr;
        if (!cell) continue;
        cell->SetItem(item, *tier);
        cells.emplace_back(cell);
    }
}
