#pragma once

#include "engine/core/Ref.h"
#include "engine/text/Text.h"
#include "game/economy/Player.h"
#include "game/economy/Purchasing.h"
#include "game/foundation/Tarvo_Utility.h"
#include "game/ui/BaseUI.h"

// The UI root of the placeholder machines: popups, the overlay and the shop,
// whose assortment it asks for when the scene starts (each scene's purchase
// controller holds its own), and the player's balance and level, redrawn
// whenever the player record changes.
class PlaceholderUI : public BaseUI<PlaceholderUI> {
public:
    engine::Ref<engine::Text> balanceValue;
    engine::Ref<engine::Text> levelValue;

protected:
    void Start() override {
        OnUpdateData();
        if (Purchasing* purchasing = Purchasing::Instance()) purchasing->GetShopItems();
    }
    void OnUpdateData() override {
        const PlayerModel& player = Player::Instance()->Model();
        if (balanceValue) balanceValue->text = Tarvo_Utility::FormatStringNumberWithSpace(player.Balance());
        if (levelValue) levelValue->text = std::to_string(player.Level()) + " level";
    }
};
