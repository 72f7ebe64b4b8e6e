#pragma once

#include "engine/core/Ref.h"
#include "game/economy/Shop.h"
#include "game/net/records/ShopItemData.h"
#include "game/ui/Popup.h"

// The offer shown in a machine when the coins run out: OK buys it.
class NoMoneyPopup : public Popup {
public:
    static constexpr const char* _saleID = "buy_proposal_01";

    engine::Ref<Shop> shop;

protected:
    void Awake() override;

private:
    // Parts the template wires in.
    friend class UITemplates;
    ShopItemData _sale;
    engine::Ref<engine::Text> _countCrystals;
    engine::Ref<engine::Text> _countCoins;
    engine::Ref<engine::Text> _priceText;
};
