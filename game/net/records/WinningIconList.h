/*
 * Pairs the winning combinations with a total coefficient that is read from its own key and not
 * summed from the list.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/json/JsonObjectView.h"
#include "game/net/records/WinningIconInfo.h"

// The winning combinations of a spin.
struct WinningIconList {
    static constexpr std::string_view RECORD_NAME = "WinningIconList";

    std::vector<WinningIconInfo> list;
    int totalCoef = 0;

    void Read(engine::JsonObjectView& json) {
        json.Get("list", list);
        json.Get("totalCoef", totalCoef);
    }
};
