#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "game/net/records/ShopItemData.h"
#include "game/ui/BaseWindow.h"

class ProductBase;

// The shop window: gems for money, coins for gems, and offers, one panel
// each. The cells are built from the assortment, only for the player's tier.
class Shop : public BaseWindow {
public:
    // Sibling places of the dimming panel and of the chosen panel: the panels
    // and the dimming panel are the last children of their parent.
    static constexpr std::size_t DARK_PANEL_PLACE = 6;
    static constexpr std::size_t CHOSEN_PANEL_PLACE = 7;

    std::vector<engine::Ref<engine::Button>> panelButtons;  // in ShopTab order
    std::vector<engine::Ref<engine::GameObject>> shopPanels;  // in ShopTab order
    engine::Ref<engine::GameObject> darkPanel;
    std::string _realShopItem;  // template path of a money cell
    engine::Ref<engine::GameObject> _realShopContainer;
    std::string _hardShopItem;  // template path of a gem cell
    engine::Ref<engine::GameObject> _hardShopContainer;

    void OpenPanel(int index);
    void Close() override;
    void UpdateContent();

    const std::vector<engine::Ref<ProductBase>>& RealItems() const { return _realItems; }
    const std::vector<engine::Ref<ProductBase>>& HardItems() const { return _hardItems; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Rebuild(std::vector<engine::Ref<ProductBase>>& cells, const std::string& cellTemplate,
                 engine::GameObject* container, const std::vector<ShopItemData>& items,
                 const std::string& tierName);

    std::vector<engine::Ref<ProductBase>> _realItems;
    std::vector<engine::Ref<ProductBase>> _hardItems;
    std::optional<engine::Event<>::Id> _shopSubscription;
};
