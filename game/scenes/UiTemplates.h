#pragma once

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"

class Shop;

// The templates of the UI shell: the please-wait overlay and the popups
// under "UI/Popups", the shop's cells under "UI/Shop".
class UiTemplates {
public:
    static constexpr const char* REAL_CELL = "UI/Shop/ProductReal";
    static constexpr const char* HARD_CELL = "UI/Shop/ProductHard";
    static constexpr const char* OFFER_CELL = "UI/Shop/ProductOffer";

    static void Register(engine::Resources& resources);
    // The shop window of a scene, built hidden under `parent`.
    static Shop& BuildShop(engine::GameObject& parent);
};
