/*
 * Wraps one row of integers in an object, the form in which ListIntArray holds its rows.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/json/JsonObjectView.h"

struct IntArray {
    static constexpr std::string_view RECORD_NAME = "IntArray";
    std::vector<int> array;
    void Read(engine::JsonObjectView& json) { json.Get("array", array); }
};
