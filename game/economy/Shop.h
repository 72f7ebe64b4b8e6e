#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "game/net/records/PriceType.h"
#include "game/net/records/ShopItemData.h"
#include "game/ui/BaseWindow.h"

class ProductBase;

// The shop window: gems for money, coins for gems, and offers, one panel
// each. The money and gem cells are built from the assortment, only for the
// player's tier; the Offers panel gets a cell for each of the game's offers
// in the assortment (the starter pack only until the first purchase).
class Shop : public BaseWindow {
public:
    // Sibling places of the dimming panel and of the chosen panel: the panels
    // and the dimming panel are the last children of their parent.
    static constexpr std::size_t DARK_PANEL_PLACE = 6;
    static constexpr std::size_t CHOSEN_PANEL_PLACE = 7;

    std::vector<engine::Ref<engine::Button>> panelButtons;  // in ShopTab order
    std::vector<engine::Ref<engine::GameObject>> shopPanels;  // in ShopTab order
    // Shown on the chosen tab's button only; in ShopTab order.
    std::vector<engine::Ref<engine::GameObject>> tabHighlights;
    engine::Ref<engine::GameObject> darkPanel;

    void OpenPanel(int index);
    void Close() override;
    void UpdateContent();

    const std::vector<engine::Ref<ProductBase>>& RealItems() const { return _realItems; }
    const std::vector<engine::Ref<ProductBase>>& HardItems() const { return _hardItems; }
    const std::vector<engine::Ref<ProductBase>>& OfferItems() const { return _offerItems; }
    // The chosen panel, as OpenPanel last set it.
    int OpenedPanel() const { return _openedPanel; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Parts the template wires in.
    friend class UITemplates;
    std::string _realShopItem;  // template path of a money cell
    engine::Ref<engine::GameObject> _realShopContainer;
    std::string _hardShopItem;  // template path of a gem cell
    engine::Ref<engine::GameObject> _hardShopContainer;
    std::string _offerShopItem;  // template path of an offer cell
    engine::Ref<engine::GameObject> _offerShopContainer;

    // The cells of the items of the player's tier `tierName`.
    void RebuildTier(std::vector<engine::Ref<ProductBase>>& cells, const std::string& cellTemplate,
                     engine::GameObject* container, const std::vector<ShopItemData>& items,
                     const std::string& tierName);
    void Rebuild(std::vector<engine::Ref<ProductBase>>& cells, const std::string& cellTemplate,
                 engine::GameObject* container, const std::vector<ShopItemData>& items, PriceType tier);
    void HighlightTab(std::size_t index);

    std::vector<engine::Ref<ProductBase>> _realItems;
    std::vector<engine::Ref<ProductBase>> _hardItems;
    std::vector<engine::Ref<ProductBase>> _offerItems;
    int _openedPanel = 0;
    std::optional<engine::Event<>::Id> _shopSubscription;
};
