#pragma once

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"

class Shop;

// The templates of the UI shell: the please-wait overlay and the popups
// under "UI/Popups", the shop's cells under "UI/Shop".
class UITemplates {
public:
    static constexpr const char* REAL_CELL = "UI/Shop/ProductReal";
    static constexpr const char* HARD_CELL = "UI/Shop/ProductHard";
    static constexpr const char* OFFER_CELL = "UI/Shop/ProductOffer";

    static void Register(engine::Resources& resources);
    // The shop window of a scene, built hidden under `parent`.
    static Shop& BuildShop(engine::GameObject& parent);

private:
    // The templates that wire parts private to their class.
    static void BuildReward(engine::GameObject& root);
    static void BuildNoMoney(engine::GameObject& root);
    static void BuildFirstPurchase(engine::GameObject& root);
    static void BuildRealCell(engine::GameObject& root);
    static void BuildOfferCell(engine::GameObject& root);
};
