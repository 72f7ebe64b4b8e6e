/*
 * Drives the UI root, its windows and its popups through the engine in a small start scene. SetUp
 * registers the templates and the scene first, then loads the scene and runs frames so that its
 * builder fills the fixture's pointers, which the tests use at once. Tests step the driver
 * themselves, so delays are checked just before and just after they end. Open windows share one
 * static count that stops game time; it outlives the fixture and is therefore reset around each
 * test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestDriver.h"
#include "engine/time/Time.h"
#include "game/economy/Player.h"
#include "game/economy/RewardPopup.h"
#include "game/ui/ErrorPopup.h"
#include "game/ui/InitUI.h"
#include "game/ui/PleaseWait.h"
#include "game/ui/PopupTemplates.h"
#include "game/ui/ToolBox.h"

using engine::GameObject;

namespace {

class Window : public BaseWindow {};
// A popup that only hides, with a frame that plays the opening.
class OpeningPopup : public Popup {};

// A start scene with its UI root, two windows and the popup templates the
// root uses.
class UIShell : public ::testing::Test {
protected:
    void SetUp() override {
        BaseWindow::SetOpenCurrently(0);
        engine::Engine& engine = driver.GetEngine();
        engine.GetResources().Register(UIRoot::PLEASE_WAIT_PATH,
                                       [](GameObject& root) { root.AddComponent<PleaseWait>(); });
        PopupTemplates::Register<ErrorPopup>(engine.GetResources(), "Error", [](GameObject& root) {
            auto& popup = root.AddComponent<ErrorPopup>();
            popup.errorHeader = root.CreateChild("Header").AddComponent<engine::Text>();
            popup.errorDescription = root.CreateChild("Text").AddComponent<engine::Text>();
            popup.botomUI = root.CreateChild("Buttons");
        });
        PopupTemplates::Register<RewardPopup>(engine.GetResources(), "Reward",
                                              [](GameObject& root) { root.AddComponent<RewardPopup>(); });
        PopupTemplates::Register<OpeningPopup>(engine.GetResources(), "Opening", [](GameObject& root) {
            auto& popup = root.AddComponent<OpeningPopup>();
            GameObject& frame = root.CreateChild("Frame");
            frame.AddComponent<engine::Animator>().Map(Popup::OPEN_TRIGGER, engine::Clip::Flash());
            popup.TargetOpenAnimation = frame;
        });
        engine.Scenes().Register("StartScene", [this](engine::Scene& scene) {
            GameObject& canvas = scene.CreateObject("Canvas");
            ui = &canvas.AddComponent<InitUI>();
            // Writes through the addresses of both pointers, so one loop builds the two windows;
            // each object is switched off so that its window starts closed.
            for (auto* window : {&first, &second}) {
                GameObject& object = canvas.CreateChild("Window");
                *window = &object.AddComponent<Window>();
                object.SetActive(false);
            }
            balance = &canvas.CreateChild("Balance").AddComponent<engine::Text>();
        });
        engine.Scenes().LoadSceneAsync("StartScene");
        driver.RunFrames(2);
    }
    void TearDown() override { BaseWindow::SetOpenCurrently(0); }

    bool OverlayShown() const { return ui->PleaseWaitOverlay()->ActiveSelf(); }

    engine::TestDriver driver;
    InitUI* ui = nullptr;
    Window* first = nullptr;
    Window* second = nullptr;
    engine::Text* balance = nullptr;
};

TEST_F(UIShell, TheRootIsTheToolBoxUIAndHoldsAHiddenOverlay) {
    EXPECT_EQ(ToolBox::UI, ui);
    ASSERT_NE(ui->PleaseWaitOverlay(), nullptr);
    EXPECT_FALSE(OverlayShown());
}

TEST_F(UIShell, NestedWindowsPauseTimeUntilTheLastCloses) {
    first->Open();
    second->Open();
    first->Open();  // already open: counted once
    EXPECT_EQ(BaseWindow::OpenCurrently(), 2);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    first->Close();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    second->Close();
    second->Close();  // closing a closed window gives nothing back
    EXPECT_EQ(BaseWindow::OpenCurrently(), 0);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    // A negative count reads back as 0; kept at -3, it would take four openings before the count
    // rose above zero.
    BaseWindow::SetOpenCurrently(-3);
    EXPECT_EQ(BaseWindow::OpenCurrently(), 0);
}

TEST_F(UIShell, AWindowDestroyedWhileOpenGivesItsCountBack) {
    first->Open();
    second->Open();
    // The window is never closed here, so its destruction has to lower the count from 2 to 1;
    // otherwise closing the second window would still leave time stopped.
    GameObject::Destroy(first->Owner());
    driver.RunFrames(1);
    EXPECT_EQ(BaseWindow::OpenCurrently(), 1);
}

TEST_F(UIShell, PleaseWaitShowsAfterItsDelayOfGameTime) {
    ui->ShowPleaseWaitPopup(true, 2);
    driver.RunFor(1.9);
    EXPECT_FALSE(OverlayShown());
    driver.RunFor(0.2);
    EXPECT_TRUE(OverlayShown());
    ui->ShowPleaseWaitPopup(false, 0);
    EXPECT_FALSE(OverlayShown());
}

TEST_F(UIShell, PleaseWaitHiddenBeforeItsDelayNeverShows) {
    ui->ShowPleaseWaitPopup(true, 2);
    driver.RunFor(1);
    ui->ShowPleaseWaitPopup(false, 0);
    driver.RunFor(3);
    EXPECT_FALSE(OverlayShown());
}

// Counted from the first call, the shows fall due at 2 and 3 seconds and the hide comes at 1;
// running to 4 passes both, so a pending show that the hide missed would appear.
TEST_F(UIShell, ARepeatedShowDoesNotLeaveAnEarlierOneBehind) {
    ui->ShowPleaseWaitPopup(true, 2);
    driver.RunFor(1);
    ui->ShowPleaseWaitPopup(true, 2);
    ui->ShowPleaseWaitPopup(false, 0);
    driver.RunFor(3);
    EXPECT_FALSE(OverlayShown());
}

TEST_F(UIShell, PleaseWaitDoesNotShowWhileAWindowHoldsTimeStill) {
    first->Open();
    ui->ShowPleaseWaitPopup(true, 2);
    // Five seconds of frames pass but no game time, so the whole delay of 2 is still ahead when
    // the window closes, and 2.1 more seconds complete it.
    driver.RunFor(5);
    EXPECT_FALSE(OverlayShown());
    first->Close();
    driver.RunFor(2.1);
    EXPECT_TRUE(OverlayShown());
}

TEST_F(UIShell, ShowPopupMakesANewHiddenPopupOfExactlyThatClass) {
    auto* a = ToolBox::UI->ShowPopup<RewardPopup>();
    auto* b = ToolBox::UI->ShowPopup<RewardPopup>();
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    EXPECT_FALSE(a->IsShow());
    // OpeningPopup derives from Popup and has a template, yet asking for the base class gives
    // null: the lookup goes by the exact class, not by inheritance.
    EXPECT_EQ(ToolBox::UI->ShowPopup<Popup>(), nullptr);
}

TEST_F(UIShell, TheSessionErrorIsOnePopupWithItsButtonsOnlyWhenSkippable) {
    ui->ShowError("Server is not available, please log in later", false);
    ui->ShowError("Unknown error, please try later", true);
    std::vector<ErrorPopup*> popups;
    ui->Owner().GetComponentsInChildren(popups, true);
    // Two calls leave one popup, which carries the later text and the buttons that the first call
    // withheld.
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_TRUE(popups[0]->IsShow());
    EXPECT_EQ(popups[0]->errorHeader->text, "Error");
    EXPECT_EQ(popups[0]->errorDescription->text, "Unknown error, please try later");
    EXPECT_TRUE(popups[0]->botomUI->ActiveSelf());
    ui->CloseError();
    driver.RunFrames(1);
    popups.clear();
    ui->Owner().GetComponentsInChildren(popups, true);
    EXPECT_TRUE(popups.empty());
}

TEST_F(UIShell, CountingTheBalanceUpStopsAtWhatThePlayerHas) {
    BaseResponsePlayer record;
    record.balance = 3000;
    Player::Instance()->Model().SetPlayerData(record);
    // The count would run from 1000 to 5000, but the player has 3000, so it ends at "3 000". It
    // takes 1 second after a wait of 0.5: at 0.4 nothing is written yet, and at 2.4 it is over.
    ui->StartRoutine(ui->ValueAnimation(balance, 1000, 5000, 1, 0.5f));
    EXPECT_FALSE(ui->instaUpdateBallance);
    driver.RunFor(0.4);
    EXPECT_EQ(balance->text, "");
    driver.RunFor(2);
    EXPECT_EQ(balance->text, "3 000");
    // The flag is down while the count runs and up again once it has finished.
    EXPECT_TRUE(ui->instaUpdateBallance);
}

TEST_F(UIShell, AWinCountedDownToZeroLeavesAnEmptyText) {
    ui->StartRoutine(ui->ValueAnimation(balance, 2500, 0, 1, 0));
    driver.RunFor(0.5);
    EXPECT_NE(balance->text, "");
    driver.RunFor(1);
    EXPECT_EQ(balance->text, "");
}

TEST_F(UIShell, APopupWithAnOkActionStaysOpenUnlessTheActionHides) {
    auto* popup = ToolBox::UI->ShowPopup<RewardPopup>();
    popup->Show();
    int pressed = 0;
    popup->OnClickOk = [&pressed] { ++pressed; };
    popup->OnClickOkButton();
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(popup->IsShow());
}

TEST_F(UIShell, APopupOpensWithItsTriggerAndAShakeThatEndsAtRestWhileTimeStandsStill) {
    first->Open();  // game time stands still: popups over windows still open lively
    auto* popup = ToolBox::UI->ShowPopup<OpeningPopup>();
    GameObject& frame = *popup->TargetOpenAnimation;
    popup->Show();
    driver.RunFrames(1);
    EXPECT_EQ(frame.GetComponent<engine::Animator>()->PlayingClip(), "Flash");
    float widest = 0;
    for (int frameIndex = 0; frameIndex < 10; ++frameIndex) {
        driver.RunFrames(1);
        // One sample could catch the shake as it crosses 1, so the largest distance from rest over
        // ten frames is kept.
        widest = std::max(widest, std::abs(frame.transform.localScale.x - 1));
    }
    EXPECT_GT(widest, 0.05f);
    // Opened again mid-shake, it still comes to rest on its own scale.
    popup->Hide();
    popup->Show();
    driver.RunFor(Popup::OPEN_SHAKE_SECONDS + 0.1);
    // Had the second opening taken the scale it found mid-shake as its rest, say 1.04, the frame
    // would have ended there instead of at 1.
    EXPECT_EQ(frame.transform.localScale, (engine::Vec2{1, 1}));
}

}  // namespace
