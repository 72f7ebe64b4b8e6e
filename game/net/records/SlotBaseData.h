#pragma once

#include <string>
#include <string_view>

#include "engine/json/JsonObjectView.h"
#include "game/net/records/SlotsType.h"

// One entry of the slot list.
struct SlotBaseData {
    static constexpr std::string_view RECORD_NAME = "SlotBaseData";

    int id = 0;
    bool active = false;
    SlotsType type = SlotsType::AFRICA;
    std::string name;  // the server's name of the machine ("Africa")
    int requiredLevel = 0;

    void Read(engine::JsonObjectView& json);
};
