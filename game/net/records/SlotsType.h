#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/json/JsonValueView.h"

// The machine kinds; a kind's name is its scene name and its name in the slot list.
enum class SlotsType { AFRICA = 0, VIKINGS = 1, SISTERS = 2, CARNIVAL = 3, HEAVENHELL = 4 };

class SlotsTypes {
public:
    static constexpr std::array<SlotsType, 5> ALL{SlotsType::AFRICA, SlotsType::VIKINGS, SlotsType::SISTERS,
                                                  SlotsType::CARNIVAL, SlotsType::HEAVENHELL};

    static std::string_view Name(SlotsType type);
    static std::optional<SlotsType> FromName(std::string_view name);
    static std::optional<SlotsType> FromNumber(long long number);
};

// The kind given by its name ("VIKINGS") or its number (1).
bool ReadJson(const engine::JsonValueView& value, SlotsType& out);
