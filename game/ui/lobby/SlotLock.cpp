/*
 * Turns the slot list, a machine type and a level into the button's state; an unlisted machine
 * requires level 0 and counts as inactive, so it is unavailable rather than locked.
 */
#include "game/ui/lobby/SlotLock.h"

#include <algorithm>

SlotLock SlotLock::Of(const std::optional<SlotsData>& catalogue, SlotsType type, int level) {
    const SlotBaseData* entry = nullptr;
    if (catalogue) {
        const auto& slots = catalogue->slotsArray;
        const auto found =
            std::find_if(slots.begin(), slots.end(), [type](const SlotBaseData& s) { return s.type == type; });
        if (found != slots.end()) entry = &*found;
    }
    const int required = entry ? entry->requiredLevel : 0;
    const bool active = entry && entry->active;
    SlotLock lock;
    lock.locked = level < required;
    if (lock.locked) lock.requiredText = RequiredText(required);
    // Locked wins over unavailable: at level 3 with 5 required, an inactive machine shows only the
    // lock.
    lock.unavailable = !lock.locked && !active;
    lock.opens = active;
    return lock;
}
