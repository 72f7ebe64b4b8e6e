/*
 * Rebuilds the shop's cell lists from the assortment and arranges its panels by sibling place.
 * OnUpdateShop and each enabling of the window run UpdateContent, which reads the products and the
 * player record, filters them by tier or offer id and has Rebuild replace the cells. Tab buttons
 * lead to OpenPanel, which stacks the panels, moves the highlight and reports the press.
 */
#include "game/economy/Shop.h"

#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "game/economy/FirstPurchasePopup.h"
#include "game/economy/NoMoneyPopup.h"
#include "game/economy/Player.h"
#include "game/economy/ProductBase.h"
#include "game/economy/Purchasing.h"
#include "game/foundation/GameEvents.h"
#include "game/services/GARequests.h"
#include "game/ui/ShopTab.h"

namespace {

std::vector<ShopItemData> OfTier(const std::vector<ShopItemData>& items, const std::string& tierName) {
    std::vector<ShopItemData> ofTier;
    for (const ShopItemData& item : items) {
        if (item.priceType == tierName) ofTier.push_back(item);
    }
    return ofTier;
}

// The game's offers the assortment holds: the no-money deal always, the
// starter pack only for a player who has never bought.
std::vector<ShopItemData> Offers(const std::vector<ShopItemData>& items, const BaseResponsePlayer& player) {
    std::vector<ShopItemData> offers;
    for (const ShopItemData& item : items) {
        const bool starter = item.id == FirstPurchasePopup::_saleID;
        // Both offers are picked in one pass, so they keep the assortment's order; once
        // firstPurchase is set, only the no-money deal gets through.
        if (item.id == NoMoneyPopup::_saleID || (starter && !player.firstPurchase)) offers.push_back(item);
    }
    return offers;
}

}  // namespace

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
    // The handler captures this, so it must not stay subscribed after the window is disabled;
    // clearing the id makes a second disable do nothing.
    if (_shopSubscription) GameEvents::OnUpdateShop.Unsubscribe(*_shopSubscription);
    _shopSubscription.reset();
}

void Shop::OpenPanel(int index) {
    // An index out of range or an empty panel place changes nothing: the old panel stays chosen
    // and no press is reported.
    if (index < 0 || static_cast<std::size_t>(index) >= shopPanels.size() || !shopPanels[index]) return;
    // The other panels go to the first place of the group first, each below
    // everything else in it: moving them next to the dimming panel instead
    // could push one that was there above it.
    const std::size_t groupStart = CHOSEN_PANEL_PLACE + 1 - (shopPanels.size() + 1);
    // With three panels, groupStart is 7 + 1 - 4 = 4, so the group fills places 4 to 7. Opening
    // panel 0 puts panel 1 at 4, then panel 2 at 4, which pushes panel 1 to 5; the dimming panel
    // then takes 6 and the chosen one 7.
    for (std::size_t other = 0; other < shopPanels.size(); ++other) {
        if (other != static_cast<std::size_t>(index) && shopPanels[other])
            shopPanels[other]->SetSiblingIndex(groupStart);
    }
    if (darkPanel) darkPanel->SetSiblingIndex(DARK_PANEL_PLACE);
    shopPanels[index]->SetSiblingIndex(CHOSEN_PANEL_PLACE);
    _openedPanel = index;
    HighlightTab(static_cast<std::size_t>(index));
    GARequests::ShopPress("OpenPanel_" + std::string(ShopTabName(static_cast<ShopTab>(index))));
}

void Shop::Close() {
    BaseWindow::Close();
    GARequests::ShopPress("ShopClose");
}

void Shop::HighlightTab(std::size_t index) {
    for (std::size_t tab = 0; tab < tabHighlights.size(); ++tab) {
        if (tabHighlights[tab]) tabHighlights[tab]->SetActive(tab == index);
    }
}

void Shop::UpdateContent() {
    const Purchasing* purchasing = Purchasing::Instance();
    const BaseResponsePlayer& player = Player::Instance()->Model().Data();
    // Without Purchasing both lists are empty, and the rebuilds below just clear the old cells.
    const std::vector<ShopItemData> real = purchasing ? purchasing->GetProductsReal() : std::vector<ShopItemData>{};
    const std::vector<ShopItemData> hard = purchasing ? purchasing->GetProductsHard() : std::vector<ShopItemData>{};
    RebuildTier(_realItems, _realShopItem, _realShopContainer.Get(), real, player.realPriceType);
    RebuildTier(_hardItems, _hardShopItem, _hardShopContainer.Get(), hard, player.hardPriceType);
    Rebuild(_offerItems, _offerShopItem, _offerShopContainer.Get(), Offers(real, player), PriceType::PROPOSAL);
}

void Shop::RebuildTier(std::vector<engine::Ref<ProductBase>>& cells, const std::string& cellTemplate,
                       engine::GameObject* container, const std::vector<ShopItemData>& items,
                       const std::string& tierName) {
    // A tier this client does not know shows no cells rather than the wrong ones.
    const std::optional<PriceType> tier = PriceTypes::Parse(tierName);
    // STANDARD only fills the argument for an unknown tier; the item list is empty then, so no
    // cell receives it.
    Rebuild(cells, cellTemplate, container, tier ? OfTier(items, tierName) : std::vector<ShopItemData>{},
            tier.value_or(PriceType::STANDARD));
}

void Shop::Rebuild(std::vector<engine::Ref<ProductBase>>& cells, const std::string& cellTemplate,
                   engine::GameObject* container, const std::vector<ShopItemData>& items, PriceType tier) {
    for (const auto& cell : cells) {
        if (cell) engine::GameObject::Destroy(cell->Owner());
    }
    // Cleared before the container test, so that the list keeps no destroyed cells when the
    // container is missing.
    cells.clear();
    if (!container) return;
    const engine::Resources& resources = engine::Engine::Current().GetResources();
    for (const ShopItemData& item : items) {
        engine::GameObject* created = resources.Instantiate(cellTemplate, container);
        ProductBase* cell = created ? created->GetComponent<ProductBase>() : nullptr;
        // An item whose template yields no ProductBase is left out, so positions in cells need not
        // match those in items.
        if (!cell) continue;
        cell->SetItem(item, tier);
        cells.emplace_back(cell);
    }
}
