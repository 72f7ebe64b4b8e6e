#pragma once

#include "game/economy/Purchasing.h"
#include "game/ui/BaseUI.h"

// The UI root of the placeholder lobby and machines: popups, the overlay and
// the shop, whose assortment it asks for when the scene starts (each scene's
// purchase controller holds its own). It shows no balances yet, so it has
// nothing to redraw.
class PlaceholderUI : public BaseUI<PlaceholderUI> {
protected:
    void Start() override {
        if (Purchasing* purchasing = Purchasing::Instance()) purchasing->GetShopItems();
    }
    void OnUpdateData() override {}
};
