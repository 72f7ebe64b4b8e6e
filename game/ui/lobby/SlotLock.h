#pragma once

#include <optional>
#include <string>

#include "game/net/records/SlotsData.h"
#include "game/net/records/SlotsType.h"

// What a machine button shows and does for a player's level, decided from
// the slot list: locked below the machine's required level, marked
// unavailable when the list does not say it is active, pressable whenever it
// is listed and active (a shown lock panel covers it).
struct SlotLock {
    bool locked = false;
    std::string requiredText;  // "FROM\nLEVEL N" while locked, else empty
    bool unavailable = false;  // the overlay that marks the machine out of play
    bool opens = false;  // the press opens the machine

    static SlotLock Of(const std::optional<SlotsData>& catalogue, SlotsType type, int level);
    static std::string RequiredText(int level) { return "FROM\nLEVEL " + std::to_string(level); }

    bool operator==(const SlotLock&) const = default;
};
