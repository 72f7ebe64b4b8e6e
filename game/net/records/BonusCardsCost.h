#pragma once

#include <string_view>
#include <vector>

#include "engine/json/JsonObjectView.h"

// The values of the cards of a card bonus game.
struct BonusCardsCost {
    static constexpr std::string_view RECORD_NAME = "BonusCardsCost";
    std::vector<int> array;
    void Read(engine::JsonObjectView& json) { json.Get("array", array); }
};
