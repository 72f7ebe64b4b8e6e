/*
 * Fills the player record from one JSON object, each field from the member of the same name.
 */
#include "game/net/records/BaseResponsePlayer.h"

void BaseResponsePlayer::Read(engine::JsonObjectView& json) {
    json.Get("balance", balance);
    json.Get("cristalBalance", cristalBalance);
    json.Get("vip", vip);
    json.Get("level", level);
    json.Get("experience", experience);
    json.Get("nextTimedReward", nextTimedReward);
    json.Get("realPriceType", realPriceType);
    json.Get("hardPriceType", hardPriceType);
    json.Get("name", name);
    json.Get("email", email);
    json.Get("firstPurchase", firstPurchase);
    json.Get("lastAction", lastAction);
    json.Get("fbUserId", fbUserId);
    // WebRequestData::LoggedAnswer searches answers for this literal member name, so a change of
    // the name here has to be made there too.
    json.Get("fbToken", fbToken);
    json.Get("unFinishedBonusSlotId", unFinishedBonusSlotId);
}
