/*
 * Links the stored scene name of the current machine to the server's id for it. The lookup goes
 * from scene name to server name through a fixed table, then from server name to id through the
 * slot list. Ids fall back to 0 when a link is missing.
 */
#include "game/startup/GameData.h"

#include <array>
#include <utility>

#include "engine/storage/Preferences.h"
#include "game/net/ServerInfo.h"
#include "game/net/records/SlotsData.h"

namespace {
// Matching is exact and case-sensitive, so "Africa" is not found as a scene; a new machine scene
// needs a pair here to get an id.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> SERVER_NAMES{{
    {"AFRICA", "Africa"},
    {"VIKINGS", "Vikings"},
    {"SISTERS", "Sisters"},
    {"CARNIVAL", "Carnival"},
    {"HEAVENHELL", "Heaven&Hell"},
}};
}  // namespace

std::string GameData::CurrentSlot() { return engine::Preferences::Shared().GetString(CURRENT_SLOT); }

void GameData::SetCurrentSlot(std::string_view sceneName) {
    engine::Preferences::Shared().SetString(CURRENT_SLOT, sceneName);
}

int GameData::SlotID() {
    const ServerInfo* info = ServerInfo::Instance();
    return info ? SlotID(CurrentSlot(), info->slotsData) : 0;
}

std::optional<std::string_view> GameData::ServerName(std::string_view sceneName) {
    for (const auto& [scene, server] : SERVER_NAMES) {
        if (scene == sceneName) return server;
    }
    return std::nullopt;
}

int GameData::SlotID(std::string_view sceneName, const std::optional<SlotsData>& slots) {
    const std::optional<std::string_view> serverName = ServerName(sceneName);
    if (!serverName || !slots) return 0;
    return slots->GetSlotID(*serverName).value_or(0);
}
