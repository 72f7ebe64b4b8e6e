/*
 * Checks the small rules that start-up decisions rest on: the stored acceptance of the terms, the
 * current machine, the way from a scene name to the server's id, and the choice of the first
 * scene. Cases that read or write preferences use a fixture with a data folder of its own. The
 * others pass a hand-made machine list straight to the functions, and the random pick is replaced
 * by a function of the test, so each result is fixed.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "game/net/records/SlotsData.h"
#include "game/startup/FirstScene.h"
#include "game/startup/GameData.h"
#include "game/startup/SlotsNames.h"
#include "game/startup/Terms.h"
#include "tests/support/TempFolder.h"

namespace {

SlotBaseData Slot(int id, SlotsType type, std::string name, bool active) {
    SlotBaseData slot;
    slot.id = id;
    slot.type = type;
    slot.name = std::move(name);
    slot.active = active;
    return slot;
}

// The reference server's list, ids deliberately unlike the kinds' numbers.
SlotsData ServerList(bool africaActive = true, bool vikingsActive = false) {
    SlotsData data;
    // The names are in the server's spelling, which can differ from the scene's: the scene
    // HEAVENHELL has to be looked up as "Heaven&Hell".
    data.slotsArray = {Slot(10, SlotsType::AFRICA, "Africa", africaActive),
                       Slot(11, SlotsType::VIKINGS, "Vikings", vikingsActive),
                       Slot(12, SlotsType::SISTERS, "Sisters", false), Slot(13, SlotsType::CARNIVAL, "Carnival", false),
                       Slot(14, SlotsType::HEAVENHELL, "Heaven&Hell", false)};
    return data;
}

class InDataFolder : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(engine::DataFolder::Use(folder.Path())); }
    testsupport::TempFolder folder;
};

// ---- Terms

struct TermsCase {
    // Empty means that the key was never written. That is a different state from a stored 0,
    // though both count as not accepted.
    std::optional<int> stored;
    bool accepted;
};

class TermsGate : public InDataFolder, public ::testing::WithParamInterface<TermsCase> {};

TEST_P(TermsGate, TheStoredValueDecides) {
    if (GetParam().stored) engine::Preferences::Shared().SetInt(Terms::ID_TERMS, *GetParam().stored);
    EXPECT_EQ(Terms::IsAcceptedTerms(), GetParam().accepted);
}

// A stored 2 is accepted just like 1, so the rule is not a comparison with exactly 1.
INSTANTIATE_TEST_SUITE_P(Stored, TermsGate,
                         ::testing::Values(TermsCase{std::nullopt, false}, TermsCase{0, false}, TermsCase{1, true},
                                           TermsCase{2, true}));

TEST_F(InDataFolder, AcceptingStoresOneAndTellsTheListeners) {
    int raised = 0;
    // The event is static while the listener writes to a local, so it must be unsubscribed before
    // the case ends. Otherwise a later acceptance would write to a variable that is gone.
    const auto id = Terms::OnAcceptedTerms.Subscribe([&raised] { ++raised; });
    Terms::AcceptTerms();
    Terms::OnAcceptedTerms.Unsubscribe(id);
    EXPECT_EQ(raised, 1);
    // The key is spelled out here instead of using the constant, so a changed key, which would
    // lose every stored acceptance, fails this line. The default of -1 tells an unwritten key from
    // a stored value.
    EXPECT_EQ(engine::Preferences::Shared().GetInt("_acceptedTerms", -1), 1);
    EXPECT_TRUE(Terms::IsAcceptedTerms());
}

// ---- GameData and SlotsNames

struct SlotIdCase {
    const char* scene;
    int id;
};

class SlotIdOfScene : public ::testing::TestWithParam<SlotIdCase> {};

TEST_P(SlotIdOfScene, MapsTheSceneToTheServersNameAndLooksItUp) {
    EXPECT_EQ(GameData::SlotID(GetParam().scene, ServerList()), GetParam().id);
}

// Zero is the answer for a scene that is no machine. The lookup is case-sensitive, so "africa"
// gives 0 while "AFRICA" gives 10.
INSTANTIATE_TEST_SUITE_P(Scenes, SlotIdOfScene,
                         ::testing::Values(SlotIdCase{"AFRICA", 10}, SlotIdCase{"VIKINGS", 11},
                                           SlotIdCase{"SISTERS", 12}, SlotIdCase{"CARNIVAL", 13},
                                           SlotIdCase{"HEAVENHELL", 14}, SlotIdCase{"Lobby", 0}, SlotIdCase{"", 0},
                                           SlotIdCase{"africa", 0}));

TEST(SlotIdOfScene, IsZeroWithoutAListOrWhenTheListLacksTheName) {
    EXPECT_EQ(GameData::SlotID("AFRICA", std::nullopt), 0);
    SlotsData renamed = ServerList();
    // Entry 4 is the machine of the scene HEAVENHELL. Its type is unchanged, but the lookup goes
    // by the exact name and so finds nothing.
    renamed.slotsArray[4].name = "Heaven and Hell";
    EXPECT_EQ(GameData::SlotID("HEAVENHELL", renamed), 0);
}

TEST_F(InDataFolder, CurrentSlotIsTheStoredPreferenceAndEmptyAtFirst) {
    EXPECT_EQ(GameData::CurrentSlot(), "");
    GameData::SetCurrentSlot("CARNIVAL");
    EXPECT_EQ(engine::Preferences::Shared().GetString("CurrentSlot"), "CARNIVAL");
    EXPECT_EQ(GameData::CurrentSlot(), "CARNIVAL");
}

TEST(SlotsNames, KeysJoinTheMachinesTypeAndTheReelSet) {
    EXPECT_EQ(SlotsNames::Key("VIKINGS", "_FREESPINS"), "VIKINGS_FREESPINS");
}

// ---- the first scene

std::size_t Never(std::size_t) {
    // Passed as the pick where no choice may be offered. The failure is recorded first; the 0 is
    // returned only because the signature needs a value.
    ADD_FAILURE() << "no machine is to be picked";
    return 0;
}

TEST(FirstScene, AReturningPlayerGoesToTheLobbyPlainly) {
    // Two machines are active, so the lobby follows from the player not being new and not from a
    // lack of machines.
    const FirstScene::Choice choice = FirstScene::Choose(false, ServerList(true, true), 1, &Never);
    EXPECT_EQ(choice.scene, "Lobby");
    EXPECT_FALSE(choice.withLoadingScreen);
    EXPECT_FALSE(choice.firstSlot);
}

TEST(FirstScene, ABrandNewPlayerGoesToTheActiveMachineThePickChoseAndReportsItsKind) {
    std::size_t offered = 0;
    const FirstScene::Choice choice =
        FirstScene::Choose(true, ServerList(true, true), 1, [&offered](std::size_t count) {
            offered = count;
            return count - 1;
        });
    EXPECT_EQ(offered, 2u) << "only the active machines are offered";
    EXPECT_EQ(choice.scene, "VIKINGS");
    EXPECT_TRUE(choice.withLoadingScreen);
    EXPECT_EQ(choice.firstSlot, "VIKINGS");
    EXPECT_FALSE(choice.failure);
}

TEST(FirstScene, ABrandNewPlayerIsOfferedOnlyTheMachinesTheirLevelOpens) {
    SlotsData slots = ServerList(true, true);
    // With all five machines active, only the required level can leave one out.
    for (SlotBaseData& slot : slots.slotsArray) slot.active = true;
    // This level equals the player's level of 3, so the machine is open; the one that asks for 8
    // is not. Four of five remain.
    slots.slotsArray[1].requiredLevel = 3;
    slots.slotsArray[3].requiredLevel = 8;
    std::vector<std::string> offered;
    // Going through each index shows the whole offer in its order. Index 3 gives HEAVENHELL, entry
    // 4 of the list, because the machine before it was left out.
    for (std::size_t pick = 0; pick < 4; ++pick) {
        const FirstScene::Choice choice = FirstScene::Choose(true, slots, 3, [pick](std::size_t count) {
            EXPECT_EQ(count, 4u) << "the machine of level 8 is left out";
            return pick;
        });
        offered.push_back(choice.scene);
    }
    EXPECT_EQ(offered, (std::vector<std::string>{"AFRICA", "VIKINGS", "SISTERS", "HEAVENHELL"}));
}

TEST(FirstScene, WithNoActiveMachineABrandNewPlayerGoesToAfricaReportedByItsId) {
    const FirstScene::Choice choice = FirstScene::Choose(true, ServerList(false, false), 1, &Never);
    EXPECT_EQ(choice.scene, "AFRICA");
    EXPECT_TRUE(choice.withLoadingScreen);
    // In this fallback the report holds the id as text, taken from the list, and not the kind's
    // name as after a normal pick.
    EXPECT_EQ(choice.firstSlot, "10");
    EXPECT_TRUE(choice.failure);

    // An empty list has no id for Africa, so the scene is opened all the same but nothing is
    // reported.
    const FirstScene::Choice withoutAfrica = FirstScene::Choose(true, SlotsData{}, 1, &Never);
    EXPECT_EQ(withoutAfrica.scene, "AFRICA");
    EXPECT_FALSE(withoutAfrica.firstSlot) << "no id to report";
}

TEST(FirstScene, AnUnfinishedBonusGameOpensItsMachineByKindName) {
    // The scene name comes from the entry's type, not from its name "Heaven&Hell". The machine is
    // not active in this list, and its unfinished game opens it even so.
    EXPECT_EQ(FirstScene::UnfinishedBonusScene(14, ServerList()), "HEAVENHELL");
    EXPECT_EQ(FirstScene::UnfinishedBonusScene(std::nullopt, ServerList()), std::nullopt);
    EXPECT_EQ(FirstScene::UnfinishedBonusScene(99, ServerList()), std::nullopt) << "an id the list does not know";
}

}  // namespace
