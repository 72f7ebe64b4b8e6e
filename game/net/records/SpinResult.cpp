/*
 * Fills a spin record from the members of a JSON object, each read under the same name as its
 * field. The defaults in the struct matter, since they stand for members that the answer leaves
 * out.
 */
#include "game/net/records/SpinResult.h"

void SpinResult::Read(engine::JsonObjectView& json) {
    json.Get("bet", bet);
    json.Get("appliedBet", appliedBet);
    json.Get("win", win);
    json.Get("savedWin", savedWin);
    // balance is 0 both for a player without money and for an answer that does not name it;
    // hasBalance tells the two apart.
    hasBalance = json.Get("balance", balance);
    json.Get("playerLevel", playerLevel);
    json.Get("exp", exp);
    json.Get("newSlotId", newSlotId);
    json.Get("view", view);
    json.Get("offsets", offsets);
    json.Get("currMode", currMode);
    json.Get("type", type);
    json.Get("icons", icons);
    json.Get("nextModes", nextModes);
    json.Get("bonusCards", bonusCards);
    json.Get("bonusCardsCost", bonusCardsCost);
    json.Get("bonusSequence", bonusSequence);
    json.Get("bonusWin", bonusWin);
    json.Get("sisterIndex", sisterIndex);
    json.Get("sisterBonusFs", sisterBonusFs);
    json.Get("summer", summer);
    json.Get("sisterIndices", sisterIndices);
    json.Get("bonusResults", bonusResults);
    json.Get("bonusField", bonusField);
    json.Get("shipPos", shipPos);
    json.Get("sisterLights", sisterLights);
    json.Get("sectorsCosts", sectorsCosts);
    json.Get("sectorsMarks", sectorsMarks);
    json.Get("bonusType", bonusType);
}
