/*
 * Fills the free-spin note from the slot record, and leaves its text alone while the record or its
 * pays are missing.
 */
#include "game/slots/themes/carnival/LocalisatorCarivalFS.h"

#include "engine/log/Log.h"
#include "game/foundation/LocalizationManager.h"
#include "game/net/ServerInfo.h"
#include "game/slots/core/IconIds.h"

void LocalisatorCarivalFS::SetText() {
    const ServerInfo* info = ServerInfo::Instance();
    if (!info || !info->slotData) return;
    const auto pays = info->slotData->pays.find(IconIds::FREE_SPIN);
    if (pays == info->slotData->pays.end() || pays->second.empty()) {
        engine::Log::Warning("The free-spin note has no pays of the free-spin icon; it keeps its text");
        return;
    }
    // Pays of {0, 0, 10} and the text "Win {0}" give "Win 10".
    Fill(Format(LocalizationManager::Text(key), pays->second.back()));
}

std::string LocalisatorCarivalFS::Format(std::string format, int count) {
    static constexpr std::string_view SLOT = "{0}";
    // Only the first slot is filled; a text without one comes back unchanged.
    if (const std::size_t at = format.find(SLOT); at != std::string::npos) {
        format.replace(at, SLOT.size(), std::to_string(count));
    }
    return format;
}
