#pragma once

#include "game/net/records/ShopItemData.h"
#include "game/ui/Popup.h"

// Confirms coins or gems received, from a purchase or the timed reward.
class RewardPopup : public Popup {
public:
    // Shows the coin section when the item gives coins and the gem section
    // when it gives gems.
    void SetData(const ShopItemData& data);
    // Removes the popup.
    void Hide() override;

private:
    // Parts the template wires in.
    friend class UITemplates;
    engine::Ref<engine::Text> _price;
    engine::Ref<engine::GameObject> _crystalSection;
    engine::Ref<engine::Text> _quantityCrystals;
    engine::Ref<engine::GameObject> _coinSection;
    engine::Ref<engine::Text> _quantityCoins;
};
