/*
 * Fills one slot list entry, each field from the JSON member of its own name.
 */
#include "game/net/records/SlotBaseData.h"

void SlotBaseData::Read(engine::JsonObjectView& json) {
    json.Get("id", id);
    json.Get("active", active);
    json.Get("type", type);
    json.Get("name", name);
    json.Get("requiredLevel", requiredLevel);
}
