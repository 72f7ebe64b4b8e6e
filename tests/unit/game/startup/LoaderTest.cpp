/*
 * Drives the start-up loader and the scene controller frame by frame on a test engine, with a data
 * folder for each case. The loader cases build a small start scene, take it through the terms, the
 * service objects and the session wait, and read the bar, the label and the active flags. The
 * controller cases register bare scenes whose set-up progress comes from a static value, so a case
 * decides in which frame a machine is ready. ServerInfo and SceneController hold static state,
 * which the TearDown methods delete before the next case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Image.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/TestDriver.h"
#include "engine/text/Text.h"
#include "game/foundation/Logger.h"
#include "game/net/ServerInfo.h"
#include "game/startup/BoxLoader.h"
#include "game/startup/GameData.h"
#include "game/startup/IMachineSetup.h"
#include "game/startup/SceneController.h"
#include "game/startup/Terms.h"
#include "game/startup/TermsWindow.h"
#include "tests/support/TempFolder.h"

using engine::GameObject;

namespace {

// A start scene with the loader's bar, percent text and terms window, and
// service templates that only name themselves. The server refuses every
// connection, so the session wait never ends.
class Loader : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine::DataFolder::Use(folder.Path()));
        ServerInfo::Configure({"http://127.0.0.1:9/slots-app/api", "Y3JlZA==", "http://127.0.0.1:9/isalive"});
        for (const char* path : {"Services/A", "Services/B", "Services/C"}) {
            // An empty builder is enough, because the cases only count the created children and
            // read their names. The name is the last part of the path, so "Services/A" gives "A".
            driver.GetEngine().GetResources().Register(path, [](GameObject&) {});
        }
        // Registering does not build the scene yet. Build runs during the load in Start, so a case
        // can still change the templates or the stored terms after SetUp.
        driver.GetEngine().Scenes().Register("StartScene", [this](engine::Scene& scene) { Build(scene); });
    }
    void TearDown() override { ServerInfo::Delete(); }

    void Build(engine::Scene& scene) {
        GameObject& ui = scene.CreateObject("InitUI");
        GameObject& progress = ui.CreateChild("Progress");
        auto& bar = progress.CreateChild("Fill").AddComponent<engine::Image>();
        auto& percent = progress.CreateChild("Percent").AddComponent<engine::Text>();
        GameObject& window = ui.CreateChild("TermsWindow");
        auto& terms = window.AddComponent<TermsWindow>();
        // Inactive from the start, so a case that finds the window active knows that the loader
        // opened it.
        window.SetActive(false);
        GameObject& loaderObject = scene.CreateObject("BoxLoader");
        loader = &loaderObject.AddComponent<BoxLoader>();
        GameObject& notice = ui.CreateChild("ServerUnreachable");
        // The loader is added without its references and gets them here, while the scene is still
        // being built and before the loader's first frame needs them.
        loader->SetReferences({templates, progress, bar, percent, terms, notice});
        unreachableNotice = &notice;
        progressRoot = &progress;
        termsWindow = &window;
        this->bar = &bar;
        this->percent = &percent;
    }

    // Whatever a case wants to be different must be set before this call. With the terms already
    // accepted, the last of the three frames also creates the first service object.
    void Start() {
        driver.GetEngine().Scenes().LoadSceneAsync("StartScene");
        driver.RunFrames(3);  // built, activated, then the loader's first frame
    }

    // The loader creates each service as a child of its own object, so its child count is the
    // number made so far.
    std::size_t ServicesCreated() const { return loader->Owner().ChildCount(); }

    testsupport::TempFolder folder;
    engine::TestDriver driver;
    std::vector<std::string> templates{"Services/A", "Services/B", "Services/C"};
    BoxLoader* loader = nullptr;
    GameObject* progressRoot = nullptr;
    GameObject* termsWindow = nullptr;
    GameObject* unreachableNotice = nullptr;
    engine::Image* bar = nullptr;
    engine::Text* percent = nullptr;
};

struct ProgressCase {
    float value;
    float fill;
    const char* text;
};

class ProgressBar : public Loader, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(ProgressBar, ShowsTheValueUpToOneAndItsWholePercentage) {
    Start();
    loader->SetProgressBar(GetParam().value);
    EXPECT_FLOAT_EQ(bar->fillAmount, GetParam().fill);
    EXPECT_EQ(percent->text, GetParam().text);
}

// The fill stops at 1, so 1.7 shows a full bar and "100%". The label is rounded to the nearest
// whole percentage: 0.996 keeps its fill but reads "100%", where cutting off would give "99%", and
// 0.153 reads "15%", where rounding up would give "16%".
INSTANTIATE_TEST_SUITE_P(Values, ProgressBar,
                         ::testing::Values(ProgressCase{0.153f, 0.153f, "15%"}, ProgressCase{1.7f, 1, "100%"},
                                           ProgressCase{0, 0, "0%"}, ProgressCase{0.996f, 0.996f, "100%"},
                                           ProgressCase{0.5f, 0.5f, "50%"}));

TEST_F(Loader, WithTheTermsAcceptedTheWindowNeverShowsAndTheBarShowsFromTheFirstFrame) {
    // Stored before Start, since the loader looks at the terms in its first frame and would
    // otherwise open the window.
    engine::Preferences::Shared().SetInt(Terms::ID_TERMS, 1);
    Start();
    EXPECT_FALSE(termsWindow->ActiveSelf());
    EXPECT_TRUE(progressRoot->ActiveSelf());
    EXPECT_GE(bar->fillAmount, 0.1f);
    // The loader no longer belongs to StartScene but to the persistent scene, and the service
    // objects go with it as its children.
    EXPECT_EQ(&loader->Owner().GetScene(), &driver.GetEngine().Scenes().PersistentScene());
    EXPECT_EQ(ServicesCreated(), 1u);
    // One frame adds one service object, so the count goes from 1 to 2 although three templates
    // are waiting.
    driver.RunFrames(1);
    EXPECT_EQ(ServicesCreated(), 2u);
}

TEST_F(Loader, WaitsForTheTermsThenCreatesOneServiceObjectPerFrameInOrder) {
    Start();
    // The extra frames show that nothing but the player's answer ends this wait: no service is
    // made and the bar stays hidden.
    driver.RunFrames(5);
    EXPECT_TRUE(termsWindow->ActiveSelf());
    EXPECT_FALSE(progressRoot->ActiveSelf());
    EXPECT_EQ(ServicesCreated(), 0u);

    // Accept takes effect within the call. The window closes, the bar appears and the first
    // service object is made before another frame runs.
    termsWindow->GetComponent<TermsWindow>()->Accept();
    EXPECT_FALSE(termsWindow->ActiveSelf());
    EXPECT_TRUE(progressRoot->ActiveSelf());
    EXPECT_EQ(ServicesCreated(), 1u);
    EXPECT_GE(bar->fillAmount, 0.1f);
    EXPECT_LE(bar->fillAmount, 0.2f);
    driver.RunFrames(1);
    EXPECT_EQ(ServicesCreated(), 2u);
    driver.RunFrames(1);
    ASSERT_EQ(ServicesCreated(), 3u);
    // Children keep the order of their creation, so the first and the last name show that the
    // templates were taken in list order.
    EXPECT_EQ(loader->Owner().Child(0).Name(), "A");
    EXPECT_EQ(loader->Owner().Child(2).Name(), "C");
    // All made: the bar moves on to the session wait's value.
    driver.RunFrames(1);
    EXPECT_GE(bar->fillAmount, 0.2f);
    EXPECT_LE(bar->fillAmount, 0.4f);
    EXPECT_TRUE(Terms::IsAcceptedTerms());
}

TEST_F(Loader, WithoutServiceTemplatesTheBarShowsTheInitValueWhileTheSessionIsAwaited) {
    // The list must be emptied before Start, because Build hands it to the loader during the load.
    // With nothing to create, the bar stays between 0.1 and 0.2 during the wait, while in the case
    // above it passes 0.2 once the services are made.
    templates.clear();
    engine::Preferences::Shared().SetInt(Terms::ID_TERMS, 1);
    Start();
    driver.RunFrames(10);
    EXPECT_FALSE(ServerInfo::Instance()->IsInit());
    EXPECT_GE(bar->fillAmount, 0.1f);
    EXPECT_LE(bar->fillAmount, 0.2f);
}

TEST_F(Loader, TenSecondsWithoutASessionSayTheServerCannotBeReachedAndTheWaitGoesOn) {
    templates.clear();
    engine::Preferences::Shared().SetInt(Terms::ID_TERMS, 1);
    Start();
    // The two checks lie one second on either side of the limit, at 9 and 11 seconds for a limit
    // of ten, so the length of a single frame cannot decide the result.
    driver.RunFor(BoxLoader::UNREACHABLE_SECONDS - 1);
    EXPECT_FALSE(unreachableNotice->ActiveSelf());
    driver.RunFor(2);
    EXPECT_TRUE(unreachableNotice->ActiveSelf());
    EXPECT_TRUE(progressRoot->ActiveSelf()) << "the start-up still waits for the session";
}

TEST_F(Loader, CopiesEveryLoggedExceptionWithItsTraceToTheErrorLogWhileEnabled) {
    Start();
    // Message and trace are written to the error log as one text joined by a line break, which is
    // what the first search below expects.
    engine::Log::Exception("bad cast in the reels", "frame one\nframe two");
    engine::Log::Error("an ordinary error");
    // Disabling the loader ends the copying at once, so the exception logged on the next line must
    // not reach the file.
    loader->SetEnabled(false);
    engine::Log::Exception("after the loader stopped", "trace");
    // The file is read once, after all three log calls, so the same text proves what was copied
    // and what was left out.
    const std::string errors = testsupport::ReadAll(Logger::PATH_ERROR_LOG());
    EXPECT_NE(errors.find("bad cast in the reels\nframe one\nframe two"), std::string::npos);
    EXPECT_EQ(errors.find("an ordinary error"), std::string::npos);
    EXPECT_EQ(errors.find("after the loader stopped"), std::string::npos);
}

// ---- the scene controller

class FakeSetup : public engine::Component, public IMachineSetup {
public:
    float SetupProgress() const override { return progress; }
    // Static, so a case can set the progress before the scene that creates the component is
    // loaded, and change it later without looking the component up. The value outlives a case,
    // which is why SetUp puts it back to 0.
    static inline float progress = 0;
};

// Holds a controller with a load screen of five pictures and two bars, built by hand in the scene
// that is active at the start. The cases go on using the controller after several loads, so its
// object has to outlive the scene it was made in.
class Scenes : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine::DataFolder::Use(folder.Path()));
        FakeSetup::progress = 0;
        engine::SceneManager& scenes = driver.GetEngine().Scenes();
        scenes.Register("Lobby", [](engine::Scene&) {});
        for (const char* machine : {"AFRICA", "HEAVENHELL"}) {
            scenes.Register(machine,
                            [](engine::Scene& scene) { scene.CreateObject("Slots").AddComponent<FakeSetup>(); });
        }
        GameObject& root = driver.GetEngine().Scenes().ActiveScene().CreateObject("SceneController");
        controller = &root.AddComponent<SceneController>();
        GameObject& screen = root.CreateChild("LoadScreen");
        // Hidden before the first load, so a case that finds the screen active knows that
        // LoadScene showed it.
        screen.SetActive(false);
        // A machine's picture is found by index: the cases expect AFRICA at 0 and HEAVENHELL at 4,
        // so the list needs all five entries.
        for (int i = 0; i < 5; ++i) controller->loadingSlotImages.emplace_back(screen.CreateChild("Picture"));
        standard = &screen.CreateChild("Fill").AddComponent<engine::Image>();
        heavenHell = &screen.CreateChild("FillHeavenHell").AddComponent<engine::Image>();
        // The order matters: the standard bar comes first and the one for HEAVENHELL second.
        controller->SetProgresses({*standard, *heavenHell});
        controller->loadScreen = screen;
        loadScreen = &screen;
    }
    void TearDown() override { SceneController::Delete(); }

    bool PictureShown(std::size_t index) const { return controller->loadingSlotImages[index]->ActiveSelf(); }
    // After the three frames the new scene has run once, so the controller has already seen the
    // set-up progress of its machine.
    void Load(const std::string& name) {
        controller->LoadScene(name);
        driver.RunFrames(3);  // built, activated, and a frame of the new scene
    }

    testsupport::TempFolder folder;
    engine::TestDriver driver;
    SceneController* controller = nullptr;
    GameObject* loadScreen = nullptr;
    engine::Image* standard = nullptr;
    engine::Image* heavenHell = nullptr;
};

TEST_F(Scenes, AMachineKeepsTheLoadingScreenUntilItsSetUpIsDone) {
    Load("AFRICA");
    EXPECT_EQ(driver.GetEngine().Scenes().ActiveSceneName(), "AFRICA");
    EXPECT_TRUE(loadScreen->ActiveSelf());
    EXPECT_TRUE(controller->IsLoading());
    EXPECT_NEAR(standard->fillAmount, 0.1f, 1e-5f) << "the scene load fills at most a tenth";
    EXPECT_TRUE(PictureShown(0));

    FakeSetup::progress = 0.2f;
    driver.RunFrames(1);
    EXPECT_NEAR(standard->fillAmount, 0.1f, 1e-5f) << "a set-up of 0.2 or less leaves the bar";
    // Above 0.2 the bar takes the set-up's value as it is: 0.6 fills 0.6 of the bar, not 0.6 of
    // what was left.
    FakeSetup::progress = 0.6f;
    driver.RunFrames(1);
    EXPECT_FLOAT_EQ(standard->fillAmount, 0.6f);
    EXPECT_TRUE(loadScreen->ActiveSelf());
    // The screen closes in the very frame in which the progress reaches 1, with no frame between.
    FakeSetup::progress = 1;
    driver.RunFrames(1);
    EXPECT_FALSE(loadScreen->ActiveSelf());
    EXPECT_FALSE(controller->IsLoading());
    EXPECT_EQ(GameData::CurrentSlot(), "AFRICA");
}

TEST_F(Scenes, HeavenAndHellHasItsOwnBarAndTheNextMachineGoesBackToTheFirst) {
    // The set-up counts as done from the start, so each Load below runs to its end and the next
    // one starts from a finished load.
    FakeSetup::progress = 1;
    Load("HEAVENHELL");
    // progressImage refers to the bar in use, and the object of the other bar is switched off so
    // that only one shows.
    EXPECT_EQ(controller->progressImage.Get(), heavenHell);
    EXPECT_FALSE(standard->Owner().ActiveSelf());
    EXPECT_TRUE(heavenHell->Owner().ActiveSelf());
    EXPECT_TRUE(PictureShown(4));

    // The second load has to undo the first one's choice: the standard bar comes back and picture
    // 4 goes away again.
    Load("AFRICA");
    EXPECT_EQ(controller->progressImage.Get(), standard);
    EXPECT_TRUE(standard->Owner().ActiveSelf());
    EXPECT_FALSE(heavenHell->Owner().ActiveSelf());
    EXPECT_TRUE(PictureShown(0));
    EXPECT_FALSE(PictureShown(4));
}

TEST_F(Scenes, APictureLeftToItsBuilderIsMadeOnlyWhenFirstShownAndThenKept) {
    FakeSetup::progress = 1;
    std::vector<std::size_t> built;
    // Five empty references keep the indices valid while no picture exists yet. An entry is filled
    // when its machine is first shown.
    controller->loadingSlotImages.assign(5, {});
    // The builder keeps a reference to a local of this case, so it must not run after the body
    // ends.
    controller->buildPicture = [&](std::size_t index) {
        built.push_back(index);
        return engine::Ref<GameObject>(loadScreen->CreateChild("Picture"));
    };
    // The loads ask for pictures 4, 0 and 4 again. The third finds its picture already made, so
    // the builder runs twice for three loads.
    Load("HEAVENHELL");
    Load("AFRICA");
    Load("HEAVENHELL");
    EXPECT_EQ(built, (std::vector<std::size_t>{4, 0})) << "each once, and only those shown";
    EXPECT_TRUE(PictureShown(4));
    EXPECT_FALSE(PictureShown(0));
    EXPECT_FALSE(controller->loadingSlotImages[1]);
}

TEST_F(Scenes, TheLobbyKeepsTheMachineJustLeftAndItsPicture) {
    FakeSetup::progress = 1;
    Load("HEAVENHELL");
    // Called directly and not through Load, because the screen has to be seen after one frame,
    // while the load is still under way. Three frames would already have closed it.
    controller->LoadScene("Lobby");
    driver.RunFrames(1);
    EXPECT_TRUE(loadScreen->ActiveSelf());
    EXPECT_TRUE(PictureShown(4)) << "the machine just left is still CurrentSlot";
    driver.RunFrames(2);
    EXPECT_EQ(driver.GetEngine().Scenes().ActiveSceneName(), "Lobby");
    // The lobby scene holds no IMachineSetup, so there is no set-up to wait for and the screen
    // closes once the scene is up.
    EXPECT_FALSE(loadScreen->ActiveSelf());
    EXPECT_EQ(GameData::CurrentSlot(), "HEAVENHELL");
    EXPECT_TRUE(controller->CheckCurrentScene("Lobby"));
}

}  // namespace
