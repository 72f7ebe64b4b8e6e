#pragma once

#include <string_view>
#include <vector>

#include "engine/json/JsonObjectView.h"

// The cards of a card bonus game.
struct BonusCards {
    static constexpr std::string_view RECORD_NAME = "BonusCards";
    std::vector<int> array;
    void Read(engine::JsonObjectView& json) { json.Get("array", array); }
};
