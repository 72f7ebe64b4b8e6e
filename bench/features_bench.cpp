// The Vikings shield-and-rune game and the Sisters wheel with its lamps,
// built headless from the reference models' answers, on the virtual clock:
// - the engine's update while the game's runes punch and shake and while the
//   wheel's arrow turns (target at most 1 ms a frame);
// - the software render of each at 1080 x 1920 at its densest (target at
//   most 6 ms a frame).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/testing/TestDriver.h"
#include "game/net/ServerInfo.h"
#include "game/net/records/RecordReader.h"
#include "game/scenes/SceneKit.h"
#include "game/slots/themes/sisters/SistersFeatureArt.h"
#include "game/slots/themes/sisters/SistersFeatureScreen.h"
#include "game/slots/themes/sisters/SistersLampAnimation.h"
#include "game/slots/themes/sisters/WinterFreespin.h"
#include "game/slots/themes/vikings/VikingsBonusGame.h"
#include "game/slots/themes/vikings/VikingsBonusScreen.h"
#include "tests/support/ModelAnswers.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::GameObject;

// One scene holding either feature over the design area.
class FeatureScene {
public:
    FeatureScene(const testsupport::ModelAnswer& answer, bool vikings) {
        engine::DataFolder::Use(_folder.Path());
        ServerInfo& info = *ServerInfo::Instance();
        info.slotData = RecordReader::Read<SlotDto>(answer.slotJson);
        info.spinData = RecordReader::Read<SpinResult>(answer.spinJson);
        _driver.GetEngine().Scenes().Register("FEATURE", [this, vikings](engine::Scene& scene) {
            GameObject& design = SceneKit::DesignArea(SceneKit::ScreenRoot(scene, "UIInGame"));
            if (vikings) {
                game = &VikingsBonusScreen::Build(design);
                return;
            }
            SceneKit::Picture(SceneKit::Fill(design, "Season"), SistersFeatureArt::SeasonBackdrop(false));
            lamps = &SistersFeatureScreen::BuildLamps(design, 240);
            wheel = &SistersFeatureScreen::BuildWheel(design);
        });
        _driver.GetEngine().Scenes().LoadSceneAsync("FEATURE");
        _driver.RunFrames(2);
    }
    ~FeatureScene() { ServerInfo::Delete(); }

    // Every shield tapped: the runes punch, then shake on the winning rows.
    void PlayBonus() {
        game->IsActive = true;
        game->Open();
        game->SetupGame();
        for (int shield = 0; shield < 10; ++shield) game->TapShield(shield);
    }
    // The wheel shown and its arrow turning.
    void SpinWheel() {
        wheel->ShowFreespin();
        _driver.RunFrames(1);
        wheel->spinButton->onClick.Invoke();
        lamps->ShowLamps(5);
        _driver.RunFrames(1);
    }
    engine::TestDriver& Driver() { return _driver; }

    VikingsBonusGame* game = nullptr;
    WinterFreespin* wheel = nullptr;
    SistersLampAnimation* lamps = nullptr;

private:
    testsupport::TempFolder _folder;
    engine::TestDriver _driver;
};

testsupport::ModelAnswer VikingsBonus() {
    return testsupport::ModelAnswers::Forced("VIKINGS", slotserver::math::Feature::Bonus, 11, true);
}
testsupport::ModelAnswer SistersFreeSpins() {
    return testsupport::ModelAnswers::Forced("SISTERS", slotserver::math::Feature::FreeSpins, 5);
}

// Frames of engine update only while `busy` holds; the feature is started
// again, untimed, when it is over.
template <class Busy, class Restart>
void UpdateWhile(benchmark::State& state, FeatureScene& scene, Busy busy, Restart restart) {
    restart();
    for (auto _ : state) {
        if (!busy()) {
            state.PauseTiming();
            scene.Driver().RunFor(4);
            restart();
            state.ResumeTiming();
        }
        scene.Driver().GetEngine().Step();
    }
}

void VikingsBonusUpdate(benchmark::State& state) {
    FeatureScene scene(VikingsBonus(), true);
    UpdateWhile(
        state, scene, [&] { return scene.game->IsActive && scene.game->ShowingResult(); }, [&] { scene.PlayBonus(); });
}
BENCHMARK(VikingsBonusUpdate)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

void SistersWheelUpdate(benchmark::State& state) {
    FeatureScene scene(SistersFreeSpins(), false);
    UpdateWhile(
        state, scene, [&] { return scene.wheel->Spinning(); }, [&] { scene.SpinWheel(); });
}
BENCHMARK(SistersWheelUpdate)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

void Render(benchmark::State& state, FeatureScene& scene) {
    auto renderer = engine::Renderer::CreateHeadless({1080, 1920}, {1080, 1920});
    for (auto _ : state) renderer->Render(scene.Driver().GetEngine().Scenes());
    state.counters["draws"] = static_cast<double>(renderer->DrawCallCount()) / static_cast<double>(state.iterations());
}

void VikingsBonusRender(benchmark::State& state) {
    FeatureScene scene(VikingsBonus(), true);
    scene.PlayBonus();
    scene.Driver().RunFor(1.3);  // every rune placed, the winning rows shaking
    Render(state, scene);
}
BENCHMARK(VikingsBonusRender)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void SistersWheelRender(benchmark::State& state) {
    FeatureScene scene(SistersFreeSpins(), false);
    scene.SpinWheel();
    scene.Driver().RunFor(1);  // the arrow turned off the straight, the lamps lit
    Render(state, scene);
}
BENCHMARK(SistersWheelRender)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
