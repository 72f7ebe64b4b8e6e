/*
 * Builds every reel-set key by joining the type of the server's current slot record to a fixed
 * suffix, read afresh on each call.
 */
#include "game/startup/SlotsNames.h"

#include "game/net/ServerInfo.h"

std::string SlotsNames::STANDARD() { return OfCurrent("_STANDARD"); }
std::string SlotsNames::FREESPIN() { return OfCurrent("_FREESPINS"); }
std::string SlotsNames::RESPIN() { return OfCurrent("_RESPINS"); }
std::string SlotsNames::BONUS() { return OfCurrent("_BONUS"); }

std::string SlotsNames::Key(std::string_view type, std::string_view suffix) {
    std::string key(type);
    key += suffix;
    return key;
}

std::string SlotsNames::OfCurrent(std::string_view suffix) {
    const ServerInfo* info = ServerInfo::Instance();
    // Without server info or a slot record the type is empty, and the key is the bare suffix,
    // "_BONUS" for example.
    const std::string type = info && info->slotData ? info->slotData->type : std::string();
    return Key(type, suffix);
}
