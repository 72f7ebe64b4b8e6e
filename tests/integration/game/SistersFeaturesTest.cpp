/*
 * Checks the SISTERS bonus wheel, the row of lamps and the season wild as real scene objects,
 * without a running server. SetUp puts a recorded free-spins answer into ServerInfo, and the scene
 * and its components read it from there. Tests change that same data through Result() to play
 * other answers, then move the virtual clock past the animation phases and look at positions,
 * labels and counters. Screenshots are saved along the way for viewing and are not compared with
 * anything.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/testing/TestDriver.h"
#include "engine/ui/EventSystem.h"
#include "game/net/ServerInfo.h"
#include "game/net/records/RecordReader.h"
#include "game/scenes/SceneKit.h"
#include "game/slots/core/SlotEvents.h"
#include "game/slots/themes/sisters/LampPlan.h"
#include "game/slots/themes/sisters/SistersFeatureArt.h"
#include "game/slots/themes/sisters/SistersFeatureScreen.h"
#include "game/slots/themes/sisters/SistersLampAnimation.h"
#include "game/slots/themes/sisters/WinterFreespin.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ModelAnswers.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestFolders.h"

namespace {

using engine::GameObject;

// Brings an angle into 0 up to 360. std::fmod keeps the sign of its input, hence the added turn:
// -90 gives -90, then 270, and 270 stays; 725 gives 5, then 365, then 5 again.
float Remainder(float degrees) { return std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f); }

// The wheel and the lamps over the season's sky on a 1080 x 1920 headless
// screen, on the virtual clock, with the server's answers.
class SistersFeatures : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine::DataFolder::Use(folder.Path()));
        recorded = testsupport::ModelAnswers::Forced("SISTERS", slotserver::math::Feature::FreeSpins, 5);
        // Guards the recording: the wheel tests need an answer that free spins follow.
        ASSERT_EQ(recorded.nextMode, "FREESPINS");
        ServerInfo& info = *ServerInfo::Instance();
        // Both records must be in place before the scene loads, since its builder reads spinData
        // for the season's backdrop.
        info.slotData = RecordReader::Read<SlotDto>(recorded.slotJson);
        info.spinData = RecordReader::Read<SpinResult>(recorded.spinJson);
        ASSERT_TRUE(info.slotData && info.spinData);
        driver.GetEngine().AttachRenderer(engine::Renderer::CreateHeadless({1080, 1920}, {1080, 1920}));
        // Registering only stores this builder. It runs when the scene loads, and lamps,
        // machineSpin and wheel are null until then. The wheel is built last, so that it lies over
        // the machine's button.
        driver.GetEngine().Scenes().Register("SISTERS", [this](engine::Scene& scene) {
            scene.CreateObject("SlotServices").AddComponent<SlotEvents>();
            GameObject& root = SceneKit::ScreenRoot(scene, "UIInGame");
            GameObject& design = SceneKit::DesignArea(root);
            SceneKit::Picture(SceneKit::Fill(design, "Season"),
                              SistersFeatureArt::SeasonBackdrop(ServerInfo::Instance()->spinData->summer));
            lamps = &SistersFeatureScreen::BuildLamps(design, 240);
            // A button of the machine's, under the wheel: it takes presses
            // and draws nothing, so the wheel's pictures show as they are.
            GameObject& spin = SceneKit::Box(design, "Spin", {{20, 1700}, {200, 200}});
            SceneKit::Picture(spin, nullptr, engine::Color::Clear());
            machineSpin = &spin.AddComponent<engine::Button>();
            wheel = &SistersFeatureScreen::BuildWheel(design);
        });
        driver.GetEngine().Scenes().LoadSceneAsync("SISTERS");
        // The load is asynchronous and gets two frames to finish before the pointers are checked.
        driver.RunFrames(2);
        ASSERT_TRUE(wheel && lamps);
        wheel->OnShow = [this] { ++shown; };
        wheel->OnClose = [this] { ++closed; };
        freeSpinsStarted = SlotEvents::Instance()->OnFreespinShow.Subscribe([this] { ++started; });
    }
    void TearDown() override { ServerInfo::Delete(); }

    // A reference into ServerInfo's own record, so a change made through it is what the wheel and
    // the wild read next.
    SpinResult& Result() const { return *ServerInfo::Instance()->spinData; }
    // The path starts at the wheel's own object and must exist, because the result is dereferenced
    // unchecked.
    GameObject& Named(const std::string& path) const { return *wheel->Owner().FindChild(path); }
    void Screenshot(const std::string& name) {
        const std::filesystem::path file = testsupport::ArtifactFolder() / "sisters" / (name + ".png");
        std::filesystem::create_directories(file.parent_path());
        EXPECT_TRUE(engine::Renderer::SavePng(driver.GetEngine().GetRenderer()->Capture(), file.string()));
    }
    void PressSpin() {
        ASSERT_TRUE(engine::EventSystem::ClickObject(Named("FreeSpinWheel/SpinWheel")));
        driver.RunFrames(1);
    }

    testsupport::TempFolder folder;
    engine::TestDriver driver;
    testsupport::ModelAnswer recorded;
    WinterFreespin* wheel = nullptr;
    SistersLampAnimation* lamps = nullptr;
    engine::Button* machineSpin = nullptr;
    int shown = 0;
    int closed = 0;
    int started = 0;
    engine::Event<>::Id freeSpinsStarted{};
};

TEST_F(SistersFeatures, TheWheelStopsOnTheServersSectorAndStartsTheFreeSpins) {
    // An index into the wheel's sectors, not a number of free spins; the number is the sector's
    // label.
    const int sector = Result().sisterBonusFs;
    ASSERT_GE(sector, 0);
    const auto& sectors = ServerInfo::Instance()->slotData->pays.at(55);
    EXPECT_FALSE(Named("FreeSpinWheel").ActiveSelf());
    int machineSpins = 0;
    machineSpin->onClick.Subscribe([&machineSpins] { ++machineSpins; });
    // Proves that the button works while the wheel is hidden. Without this, the unchanged count
    // further down could also mean a dead button.
    ASSERT_TRUE(engine::EventSystem::ClickObject(machineSpin->Owner()));
    driver.RunFrames(1);
    ASSERT_EQ(machineSpins, 1);
    wheel->ShowFreespin();
    driver.RunFrames(2);
    EXPECT_EQ(shown, 1);
    ASSERT_TRUE(Named("FreeSpinWheel").ActiveInHierarchy());
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        EXPECT_EQ(wheel->indexes[i]->text, std::to_string(sectors[i])) << "sector " << i;
    }
    Screenshot("wheel-shown");
    ASSERT_TRUE(engine::EventSystem::ClickObject(machineSpin->Owner()));
    driver.RunFrames(1);
    EXPECT_EQ(machineSpins, 1) << "the machine behind the wheel takes no press";

    PressSpin();
    EXPECT_FALSE(wheel->spinButton->interactable);
    // The stopping sector is settled at the press, before the arrow has turned any distance.
    EXPECT_EQ(wheel->indexToStop, sector);
    driver.RunFor(1);
    Screenshot("wheel-spinning");
    // With the second already run, the clock is now about 1 s past the end of both spinning
    // phases, yet still inside the rest, so the free spins must not have started.
    driver.RunFor(WheelSpin::FIRST_SECONDS + wheel->Spin()->SlowSeconds());
    // The arrow's rotation may hold whole turns, which are taken off before it is compared with
    // the sector's angle.
    const float angle = Remainder(wheel->arrow->transform.localRotation);
    EXPECT_NEAR(angle, WheelSpin::SectorAngle(sector, static_cast<int>(sectors.size())), 0.5f);
    // Ties two fields of the answer together: the label at sisterBonusFs must equal the fsCnt of
    // the mode that follows.
    EXPECT_EQ(wheel->indexes[static_cast<std::size_t>(sector)]->text, std::to_string(Result().nextModes->fsCnt))
        << "the arrow points at the free spins the server awarded";
    Screenshot("wheel-stopped");
    EXPECT_EQ(started, 0) << "the arrow rests on the sector first";

    driver.RunFor(WheelSpin::REST_SECONDS + 0.1);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Named("FreeSpinWheel").ActiveSelf());
    EXPECT_TRUE(wheel->spinButton->interactable);
}

TEST_F(SistersFeatures, DamagedWheelAnswersStillEndSafely) {
    testsupport::LogCapture log;
    // No sector has this index, so the wheel has nowhere to stop.
    Result().sisterBonusFs = 42;
    wheel->ShowFreespin();
    driver.RunFrames(2);
    PressSpin();
    // This wait leaves out the slow phase that the test above adds: with no sector to slow down
    // to, the first phase and the rest must be enough.
    driver.RunFor(WheelSpin::FIRST_SECONDS + WheelSpin::REST_SECONDS + 0.2);
    EXPECT_EQ(started, 1) << "a sector outside the wheel still starts the free spins";
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(log.messages.empty());

    Result().nextModes.reset();
    wheel->ShowFreespin();
    driver.RunFrames(2);
    EXPECT_FALSE(Named("FreeSpinWheel").ActiveSelf()) << "no wheel without free spins to follow";
}

TEST_F(SistersFeatures, LampsLightTheServersCountAndFiveFlyTogether) {
    // One light is too few to show: 1 lights nothing, while 2, 3 and 5 light as many lamps as
    // asked.
    lamps->ShowLamps(1);
    EXPECT_EQ(lamps->LitCount(), 0);
    lamps->ShowLamps(3);
    EXPECT_EQ(lamps->LitCount(), 3);
    EXPECT_FALSE(lamps->Moved());
    // The resting place, kept to tell later whether the lamp is waiting, has flown, or has been
    // put back.
    const engine::Vec3 home = lamps->winterLineLight[0]->transform.localPosition;
    lamps->ShowLamps(5);
    EXPECT_EQ(lamps->LitCount(), 5);
    driver.RunFor(0.5);
    Screenshot("lamps-five");
    EXPECT_FLOAT_EQ(lamps->winterLineLight[0]->transform.localPosition.x, home.x) << "they wait 1 s";
    driver.RunFor(1);
    Screenshot("lamps-flying");
    // 0.5 + 1 + 0.7 puts the clock 2.2 s after ShowLamps(5), when the five lights must have met at
    // the end position.
    driver.RunFor(0.7);
    const engine::Vec3 end = lamps->_fiveEndPosition->transform.localPosition;
    for (const auto& lamp : lamps->winterLineLight) {
        EXPECT_FLOAT_EQ(lamp->transform.localPosition.x, end.x);
        EXPECT_FLOAT_EQ(lamp->transform.localPosition.y, end.y);
    }
    // Takes off the 2.2 s already run, which lands 0.1 s after the lights' time is up.
    driver.RunFor(LampPlan::LIT_SECONDS - 2.2 + 0.1);
    EXPECT_EQ(lamps->LitCount(), 0) << "the lights go out";
    lamps->ShowLamps(2);
    EXPECT_EQ(lamps->LitCount(), 2);
    EXPECT_FLOAT_EQ(lamps->winterLineLight[0]->transform.localPosition.x, home.x) << "flown lights come back";
    // The pair's time ends in 0.5 s. Three new lights come on now, and the next second crosses
    // that end, so a leftover timer of the pair would show here as lights gone out.
    driver.RunFor(LampPlan::LIT_SECONDS - 0.5);
    lamps->ShowLamps(3);
    driver.RunFor(1);
    EXPECT_EQ(lamps->LitCount(), 3) << "an earlier win does not put out a later one's lights";
}

TEST_F(SistersFeatures, TheWildTakesTheSeasonOfTheLatestSpin) {
    // The season changes between the two rounds, so a wild that kept the first season it saw would
    // fail the second. The two stand 300 apart to be seen side by side in the picture.
    for (const bool summer : {true, false}) {
        Result().summer = summer;
        GameObject& wild = SceneKit::Box(lamps->Owner(), summer ? "SummerWild" : "WinterWild",
                                         {{summer ? 300.0f : 600.0f, 400}, {180, 180}});
        SistersFeatureScreen::DressWild(wild, 180);
        driver.RunFrames(2);
        EXPECT_EQ(wild.GetComponent<engine::Image>()->sprite, SistersFeatureArt::SeasonWild(summer, 180)) << summer;
    }
    Screenshot("season-wilds");
}

}  // namespace
