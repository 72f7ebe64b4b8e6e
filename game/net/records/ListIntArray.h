#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/json/JsonObjectView.h"
#include "game/net/records/IntArray.h"

// Rows of integers, such as a bonus game's playing field.
struct ListIntArray {
    static constexpr std::string_view RECORD_NAME = "ListIntArray";
    std::vector<IntArray> list;

    std::size_t Size() const { return list.size(); }
    // Element `y` of row `x`; none, with a log line, outside the rows.
    std::optional<int> GetElement(std::size_t x, std::size_t y) const;

    void Read(engine::JsonObjectView& json) { json.Get("list", list); }
};
