/*
 * Checks SlotLock::Of, which turns the slot list, a machine and a player's level into what the
 * lobby shows on that machine. Each case compares the whole result: locked or not, the lock text,
 * the out-of-play mark and whether the press is attached. The level and the active flag are varied
 * separately, because a locked machine can be in or out of play.
 */
#include "game/ui/lobby/SlotLock.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace {

SlotBaseData Entry(SlotsType type, int requiredLevel, bool active) {
    SlotBaseData entry;
    entry.type = type;
    entry.requiredLevel = requiredLevel;
    entry.active = active;
    return entry;
}

// Vikings from level 5 and active, Sisters from level 1 but out of play;
// Carnival is not listed.
SlotsData Catalogue() {
    SlotsData data;
    // The last entry is both out of play and high in level, for the case where the two rules meet.
    data.slotsArray = {Entry(SlotsType::VIKINGS, 5, true), Entry(SlotsType::SISTERS, 1, false),
                       Entry(SlotsType::HEAVENHELL, 9, false)};
    return data;
}

struct LockCase {
    const char* what;
    SlotsType type;
    int level;
    SlotLock expected;
};

void PrintTo(const LockCase& c, std::ostream* out) { *out << c.what; }

class SlotLockRules : public ::testing::TestWithParam<LockCase> {};

TEST_P(SlotLockRules, FollowTheLevelAndTheList) {
    EXPECT_EQ(SlotLock::Of(Catalogue(), GetParam().type, GetParam().level), GetParam().expected) << GetParam().what;
}

// The required level itself is enough: with 5 required, level 4 is locked and level 5 is open. The
// out-of-play mark shows only on an unlocked machine; on a locked one the lock takes its place,
// and the press is missing either way.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlotLockRules,
    ::testing::Values(
        LockCase{"below the required level: locked, and the press stays attached under the lock panel",
                 SlotsType::VIKINGS,
                 4,
                 {true, "FROM\nLEVEL 5", false, true}},
        LockCase{"at the required level: open", SlotsType::VIKINGS, 5, {false, "", false, true}},
        LockCase{"unlocked but out of play: marked, no press", SlotsType::SISTERS, 3, {false, "", true, false}},
        LockCase{"locked and out of play: the lock shows, no press",
                 SlotsType::HEAVENHELL,
                 2,
                 {true, "FROM\nLEVEL 9", false, false}},
        LockCase{"not listed: unlocked and out of play", SlotsType::CARNIVAL, 50, {false, "", true, false}}));

TEST(SlotLockRules, WithoutASlotListEveryMachineIsOutOfPlay) {
    // No list at all gives the same result as a list without the machine.
    EXPECT_EQ(SlotLock::Of(std::nullopt, SlotsType::AFRICA, 1), (SlotLock{false, "", true, false}));
}

}  // namespace
