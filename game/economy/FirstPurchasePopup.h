#pragma once

#include "game/net/records/ShopItemData.h"
#include "game/ui/Popup.h"

// The one-time starter offer of the lobby: OK buys it and closes.
class FirstPurchasePopup : public Popup {
public:
    static constexpr const char* _saleID = "buy_gems_first_01";
    // Shown once in this run of the game.
    static inline bool IsShowInSession = false;

    // The gems the pack is shown to have been before: a third, truncated.
    static int OldQuantity(int cristals) { return cristals / 3; }

    void Show() override;
    // Removes the popup.
    void Hide() override;

protected:
    void Awake() override;

private:
    // Parts the template wires in.
    friend class UITemplates;
    ShopItemData _sale;
    engine::Ref<engine::Text> _quantityCrystal;
    engine::Ref<engine::Text> _oldQuantityCrystal;
    engine::Ref<engine::Text> _price;
};
