/*
 * Holds the slot list and answers lookups by name, id or type with a linear search in list order,
 * where the first match wins. Lookups that return a value give none and log an error when no
 * machine fits, so callers must handle both results.
 */
#include "game/net/records/SlotsData.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "game/net/records/RecordReader.h"

namespace {
// `key` brings its own wording: "named Africa" gives "SlotsData.GetSlotID: no machine named Africa
// in the slot list".
void NoMatch(std::string_view lookup, const std::string& key) {
    engine::Log::Error("SlotsData." + std::string(lookup) + ": no machine " + key + " in the slot list");
}
}  // namespace

std::optional<SlotsData> SlotsData::FromSlotList(std::string_view text) {
    // Read as the array it is rather than spliced into an object's text, so
    // the answer cannot add members of its own.
    std::optional<std::vector<SlotBaseData>> slots =
        RecordReader::ReadNamed<std::vector<SlotBaseData>>(text, RECORD_NAME);
    // The failure is already logged by RecordReader, under this record's name rather than that of
    // SlotBaseData.
    if (!slots) return std::nullopt;
    SlotsData data;
    data.slotsArray = std::move(*slots);
    return data;
}

// Compares with the server's `name` exactly, so a difference in case is no match.
std::optional<int> SlotsData::GetSlotID(std::string_view slotName) const {
    const auto found = std::find_if(slotsArray.begin(), slotsArray.end(),
                                    [slotName](const SlotBaseData& slot) { return slot.name == slotName; });
    if (found == slotsArray.end()) {
        NoMatch("GetSlotID", "named " + std::string(slotName));
        return std::nullopt;
    }
    return found->id;
}

std::optional<std::string> SlotsData::GetSlotName(int id) const {
    const auto found =
        std::find_if(slotsArray.begin(), slotsArray.end(), [id](const SlotBaseData& slot) { return slot.id == id; });
    if (found == slotsArray.end()) {
        NoMatch("GetSlotName", "with id " + std::to_string(id));
        return std::nullopt;
    }
    // The name comes from the entry's type, not from its `name` field, so it need not be the text
    // that GetSlotID matches.
    return std::string(SlotsTypes::Name(found->type));
}

// Shared by IsSlotsActive and ReqLevel; `lookup` names the caller in the log line. The pointer
// leads into `slotsArray` and holds only until that list changes; it is null when no entry has the
// type.
const SlotBaseData* SlotsData::FirstOfType(SlotsType type, std::string_view lookup) const {
    const auto found = std::find_if(slotsArray.begin(), slotsArray.end(),
                                    [type](const SlotBaseData& slot) { return slot.type == type; });
    if (found != slotsArray.end()) return &*found;
    NoMatch(lookup, "of kind " + std::string(SlotsTypes::Name(type)));
    return nullptr;
}

std::optional<bool> SlotsData::IsSlotsActive(SlotsType type) const {
    const SlotBaseData* slot = FirstOfType(type, "IsSlotsActive");
    // None means the type is not in the list, which differs from false, a machine that is listed
    // but not active.
    return slot ? std::optional<bool>(slot->active) : std::nullopt;
}

std::optional<int> SlotsData::ReqLevel(SlotsType type) const {
    const SlotBaseData* slot = FirstOfType(type, "ReqLevel");
    return slot ? std::optional<int>(slot->requiredLevel) : std::nullopt;
}

// Returns copies in list order, so the result stays usable when `slotsArray` changes later.
std::vector<SlotBaseData> SlotsData::GetActiveSlots() const {
    std::vector<SlotBaseData> active;
    std::copy_if(slotsArray.begin(), slotsArray.end(), std::back_inserter(active),
                 [](const SlotBaseData& slot) { return slot.active; });
    return active;
}

// Logs nothing when the type is missing, so it suits a question where absence is a normal answer.
bool SlotsData::HasSlot(SlotsType type) const {
    return std::any_of(slotsArray.begin(), slotsArray.end(),
                       [type](const SlotBaseData& slot) { return slot.type == type; });
}

// Reads the object form with a "slotsArray" member; the bare array of the slot list goes through
// FromSlotList.
void SlotsData::Read(engine::JsonObjectView& json) { json.Get("slotsArray", slotsArray); }
