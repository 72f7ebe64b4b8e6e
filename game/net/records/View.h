#pragma once

#include <string_view>
#include <vector>

#include "engine/json/JsonObjectView.h"

// The visible icons, indexed first by reel and then by row.
struct View {
    static constexpr std::string_view RECORD_NAME = "View";
    std::vector<std::vector<int>> view;
    void Read(engine::JsonObjectView& json) { json.Get("view", view); }
};
