/*
 * Decides the scene to open from the slot list alone, loading and logging no scene choice itself.
 * Choose returns its decision as a value, and both ways its random pick can fail end in Fallback,
 * which carries the reason back in the Choice. UnfinishedBonusScene is separate and leaves
 * Choose's inputs untouched.
 */
#include "game/startup/FirstScene.h"

#include "engine/log/Log.h"
#include "game/net/records/SlotsData.h"
#include "game/startup/GameData.h"

std::optional<std::string> FirstScene::UnfinishedBonusScene(std::optional<int> unFinishedBonusSlotId,
                                                            const SlotsData& slots) {
    if (!unFinishedBonusSlotId) return std::nullopt;
    std::optional<std::string> scene = slots.GetSlotName(*unFinishedBonusSlotId);
    if (!scene) {
        engine::Log::Error("The unfinished bonus game is on machine " + std::to_string(*unFinishedBonusSlotId) +
                           ", which the slot list does not have; the start-up goes on as without one");
    }
    return scene;
}

FirstScene::Choice FirstScene::Choose(bool newUserFirstGame, const SlotsData& slots, int playerLevel,
                                      const PickIndex& pick) {
    if (!newUserFirstGame) return {LOBBY, false, std::nullopt, std::nullopt};
    std::vector<SlotBaseData> active = slots.GetActiveSlots();
    // A machine whose required level equals the player's stays: at level 5, requirements 1, 5 and
    // 20 leave the first two.
    std::erase_if(active, [playerLevel](const SlotBaseData& slot) { return slot.requiredLevel > playerLevel; });
    // Must precede the pick, since [0, 0) holds no index to return.
    if (active.empty()) return Fallback(slots, "No active slot in the slot list");
    const std::size_t index = pick(active.size());
    if (index >= active.size()) return Fallback(slots, "The random pick is outside the active slots");
    const std::string name(SlotsTypes::Name(active[index].type));
    return {name, true, name, std::nullopt};
}

FirstScene::Choice FirstScene::Fallback(const SlotsData& slots, std::string failure) {
    Choice choice{FALLBACK_MACHINE, true, std::nullopt, std::move(failure)};
    const std::optional<std::string_view> serverName = GameData::ServerName(FALLBACK_MACHINE);
    // An id missing from the list leaves firstSlot empty, but the fallback scene is still chosen.
    if (const std::optional<int> id = slots.GetSlotID(*serverName)) choice.firstSlot = std::to_string(*id);
    return choice;
}
