/*
 * Fills the popup's coin and crystal parts from one shop item and destroys the owning object on
 * Hide.
 */
#include "game/economy/RewardPopup.h"

#include "game/foundation/Tarvo_Utility.h"

namespace {

void ShowSection(const engine::Ref<engine::GameObject>& section, const engine::Ref<engine::Text>& quantity,
                 int amount) {
    // A zero amount leaves the section as it was, since nothing here switches one off.
    if (amount <= 0) return;
    if (section) section->SetActive(true);
    if (quantity) quantity->text = Tarvo_Utility::FormatStringNumberWithSpace(amount);
}

}  // namespace

void RewardPopup::SetData(const ShopItemData& data) {
    ShowSection(_coinSection, _quantityCoins, data.coins);
    ShowSection(_crystalSection, _quantityCrystals, data.cristals);
}

void RewardPopup::Hide() { engine::GameObject::Destroy(Owner()); }
