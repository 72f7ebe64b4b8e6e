/*
 * Checks which machine is announced after a level-up and how the popup that announces it behaves.
 * The rule is a plain function tested against a small catalogue. The popup is made through a UI
 * root in a loaded scene, reads the machine to show from a static variable, and stops the game by
 * setting the shared time scale to 0. Each popup test therefore starts from a scale of 1.
 */
#include "game/ui/lobby/NewSlot.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "engine/core/Engine.h"
#include "engine/testing/TestDriver.h"
#include "engine/time/Time.h"
#include "game/scenes/LobbyTemplates.h"
#include "game/ui/InitUI.h"
#include "game/ui/PopupTemplates.h"
#include "game/ui/lobby/SlotUnlock.h"

using engine::GameObject;

namespace {

// Only the type, the level and the active flag are set; the rest keeps its defaults.
SlotBaseData Entry(SlotsType type, int requiredLevel) {
    SlotBaseData entry;
    entry.type = type;
    entry.requiredLevel = requiredLevel;
    entry.active = true;
    return entry;
}

struct UnlockCase {
    const char* what;
    int levelBefore;
    int gained;
    std::optional<SlotsType> expected;
};

void PrintTo(const UnlockCase& c, std::ostream* out) { *out << c.what; }

class UnlockRule : public ::testing::TestWithParam<UnlockCase> {};

// Africa from 1, Vikings and Sisters both from 4, Carnival from 6.
TEST_P(UnlockRule, AnnouncesTheFirstMachineOfTheLowestLevelReached) {
    SlotsData catalogue;
    catalogue.slotsArray = {Entry(SlotsType::AFRICA, 1), Entry(SlotsType::VIKINGS, 4), Entry(SlotsType::SISTERS, 4),
                            Entry(SlotsType::CARNIVAL, 6)};
    // The levels that count run from one above the old level up to the old level plus the gain.
    // From 2 with 5 gained that is 3 to 7, which takes in both 4 and 6; the lower wins, and of the
    // two machines at 4 the first listed is Vikings.
    EXPECT_EQ(SlotUnlock::ToShow(catalogue, GetParam().levelBefore, GetParam().gained), GetParam().expected);
}

// Going from 0 to 1 announces nothing although Africa asks for level 1, and a gain of 0 reaches no
// new level at all.
INSTANTIATE_TEST_SUITE_P(
    LevelUps, UnlockRule,
    ::testing::Values(UnlockCase{"one level onto a machine's, the first listed of two", 3, 1, SlotsType::VIKINGS},
                      UnlockCase{"two levels where only the second unlocks", 4, 2, SlotsType::CARNIVAL},
                      UnlockCase{"a level no machine asks for", 4, 1, std::nullopt},
                      UnlockCase{"no level gained", 3, 0, std::nullopt},
                      UnlockCase{"nothing below level 2", 0, 1, std::nullopt},
                      UnlockCase{"past several machines: the lowest level first", 2, 5, SlotsType::VIKINGS}));

TEST(UnlockRuleAlone, WithoutASlotListNothingIsAnnounced) {
    EXPECT_EQ(SlotUnlock::ToShow(std::nullopt, 3, 1), std::nullopt);
}

// A scene with a UI root and the lobby's templates.
class UnlockPopup : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::SetTimeScale(1);
        engine::Engine& engine = driver.GetEngine();
        // The templates have to be known before ShowPopup() can make a popup from them.
        LobbyTemplates::Register(engine.GetResources());
        engine.Scenes().Register(
            "AFRICA", [this](engine::Scene& scene) { ui = &scene.CreateObject("UIInGame").AddComponent<InitUI>(); });
        engine.Scenes().LoadSceneAsync("AFRICA");
        driver.RunFrames(2);
    }
    void TearDown() override { engine::Time::SetTimeScale(1); }

    engine::TestDriver driver;
    InitUI* ui = nullptr;
};

TEST_F(UnlockPopup, HoldsTheGameUntilLaterAndThenGoes) {
    // Set before the popup is made, because the popup takes its machine from here and not from an
    // argument.
    SlotUnlock::slotTypeToShow = SlotsType::VIKINGS;
    NewSlot* popup = ui->ShowPopup<NewSlot>();
    ASSERT_NE(popup, nullptr);
    popup->Show();
    // The plain pointer must not be used once the popup has gone, so this reference is what the
    // last check tests.
    engine::Ref<NewSlot> shown(*popup);
    EXPECT_EQ(popup->NewSlotType(), SlotsType::VIKINGS);
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_NE(popup->Owner().FindDescendant("SlotImage")->ChildCount(), 0u) << "the machine's picture";
    // Closes the popup and lets time run again. The object itself is checked a frame later.
    popup->LaterButton();
    driver.RunFrames(1);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_FALSE(shown);
}

// The popup alone, without the machines' pictures.
TEST(UnlockPopupAlone, WithoutTheMachinesPictureGoesAtOnceAndLeavesTheGameRunning) {
    engine::Time::SetTimeScale(1);
    engine::TestDriver driver;
    engine::Engine& engine = driver.GetEngine();
    // A bare template with an empty picture holder. No machine pictures are registered here,
    // unlike in the fixture above.
    PopupTemplates::Register<NewSlot>(engine.GetResources(), "NewSlot", [](GameObject& root) {
        root.AddComponent<NewSlot>().slotImage = root.CreateChild("SlotImage");
    });
    InitUI* ui = nullptr;
    engine.Scenes().Register("AFRICA",
                             [&ui](engine::Scene& scene) { ui = &scene.CreateObject("UI").AddComponent<InitUI>(); });
    engine.Scenes().LoadSceneAsync("AFRICA");
    driver.RunFrames(2);
    SlotUnlock::slotTypeToShow = SlotsType::CARNIVAL;
    NewSlot* popup = ui->ShowPopup<NewSlot>();
    ASSERT_NE(popup, nullptr);
    engine::Ref<NewSlot> created(*popup);
    // No picture is found for CARNIVAL, so the popup removes itself and the time scale stays at 1.
    // Had it stopped the game first, no Later button would be left to start it again.
    popup->Show();
    driver.RunFrames(1);
    EXPECT_FALSE(created);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

}  // namespace
