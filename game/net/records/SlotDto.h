#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonObjectView.h"

// One machine's configuration: answer of /slots/<id>.
struct SlotDto {
    static constexpr std::string_view RECORD_NAME = "SlotDto";

    int id = 0;
    std::string name;
    int version = 0;
    bool active = false;
    std::string side;
    std::vector<int> bets;
    std::string description;
    // For each win line, the row taken on each reel.
    std::vector<std::vector<int>> lines;
    // Icon number to coefficients; element i pays i+1 matching icons.
    std::map<int, std::vector<int>> pays;
    // Reel set ("AFRICA_STANDARD", ...) to each reel's strip.
    std::map<std::string, std::vector<std::vector<int>>> reelsMap;
    std::vector<int> field;
    std::string type;
    std::vector<int> bonusLineNumbers;

    void Read(engine::JsonObjectView& json);
};
