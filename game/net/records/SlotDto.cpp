/*
 * Fills a machine's configuration from one JSON object; nested lists and maps go through the same
 * Get call as plain values, with the field's type deciding what is read.
 */
#include "game/net/records/SlotDto.h"

void SlotDto::Read(engine::JsonObjectView& json) {
    json.Get("id", id);
    json.Get("name", name);
    json.Get("version", version);
    json.Get("active", active);
    json.Get("side", side);
    json.Get("bets", bets);
    json.Get("description", description);
    json.Get("lines", lines);
    json.Get("pays", pays);
    json.Get("reelsMap", reelsMap);
    json.Get("field", field);
    json.Get("type", type);
    json.Get("bonusLineNumbers", bonusLineNumbers);
}
