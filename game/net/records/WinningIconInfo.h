#pragma once

#include <string_view>

#include "engine/json/JsonObjectView.h"

// One winning combination.
struct WinningIconInfo {
    static constexpr std::string_view RECORD_NAME = "WinningIconInfo";

    int line = 0;  // index of the win line
    int icon = 0;
    int coef = 0;  // payout coefficient
    int cnt = 0;  // matching icons
    bool left = false;  // counted from the line's left end; false: from the right

    void Read(engine::JsonObjectView& json) {
        json.Get("line", line);
        json.Get("icon", icon);
        json.Get("coef", coef);
        json.Get("cnt", cnt);
        json.Get("left", left);
    }
};
