#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonObjectView.h"
#include "game/net/records/SlotBaseData.h"

// The slot list. The lookups that need a match return none, with a log
// line, when no entry matches; HasSlot is the test that never fails.
struct SlotsData {
    static constexpr std::string_view RECORD_NAME = "SlotsData";

    std::vector<SlotBaseData> slotsArray;

    // The /slots answer is a bare array; it is read as the slotsArray member.
    static std::optional<SlotsData> FromSlotList(std::string_view text);

    std::optional<int> GetSlotID(std::string_view slotName) const;
    // The kind's name (a scene name such as "VIKINGS"), not the server's name.
    std::optional<std::string> GetSlotName(int id) const;
    std::optional<bool> IsSlotsActive(SlotsType type) const;
    std::optional<int> ReqLevel(SlotsType type) const;
    std::vector<SlotBaseData> GetActiveSlots() const;
    bool HasSlot(SlotsType type) const;

    void Read(engine::JsonObjectView& json);

private:
    const SlotBaseData* FirstOfType(SlotsType type, std::string_view lookup) const;
};
