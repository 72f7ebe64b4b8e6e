// The Carnival mask game and the Heaven and Hell wheel game on their own,
// headless on the virtual clock at 1080 x 1920, fed the answers the tests
// recorded from the reference server:
// - the software render of each game's busiest frame (the mask game just
//   after a pair, its trails and glows flying; the wheel mid-spin), target
//   at most 6 ms;
// - the engine's update over a whole game, frame by frame from the first tap
//   or push to the close, target at most 1 ms a frame.

#include <benchmark/benchmark.h>

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/testing/TestDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/app/BotScriptRunner.h"
#include "game/net/ServerInfo.h"
#include "game/net/records/RecordReader.h"
#include "game/scenes/SceneKit.h"
#include "game/slots/themes/carnival/CarnivalBonusGame.h"
#include "game/slots/themes/carnival/CarnivalBonusScreen.h"
#include "game/slots/themes/heaven_and_hell/SlotsHeavenAndHellBonusGame.h"
#include "game/slots/themes/heaven_and_hell/WheelBonusScreen.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestFolders.h"

namespace {

constexpr engine::Vec2 SCREEN{1080, 1920};

// One bonus game's screen with its recorded answer, opened as the machine opens it.
struct Screen {
    explicit Screen(const std::string& answer, const std::function<BonusGame&(engine::GameObject& design)>& build) {
        engine::DataFolder::Use(folder.Path());
        driver.GetEngine().SetCanvasSize(SCREEN);
        std::ifstream in(testsupport::SourceDir() / "tests" / "integration" / "game" / "answers" / answer);
        std::stringstream text;
        text << in.rdbuf();
        ServerInfo::Instance()->spinData = RecordReader::Read<SpinResult>(text.str());
        engine::GameObject& root = SceneKit::ScreenRoot(driver.GetEngine().Scenes().ActiveScene(), "Root");
        game = &build(SceneKit::DesignArea(root));
        game->OnClose.Subscribe([this] { closed = true; });
        game->IsActive = true;
        game->Open();
        game->SetupGame();
        driver.RunFrames(2);
    }
    ~Screen() { ServerInfo::Delete(); }

    bool Press(const std::string& name) {
        engine::GameObject* object = BotScriptRunner::FindActive(name, [](engine::GameObject& candidate) {
            const auto* button = candidate.GetComponent<engine::Button>();
            return button && button->IsInteractable();
        });
        return object && engine::EventSystem::ClickObject(*object);
    }
    // Presses the first of the names that takes a press.
    void PressAny(std::initializer_list<std::string> names) {
        for (const std::string& name : names) {
            if (Press(name)) return;
        }
    }

    testsupport::TempFolder folder;
    engine::TestDriver driver;
    BonusGame* game = nullptr;
    bool closed = false;
};

BonusGame& BuildMaskGame(engine::GameObject& design) { return CarnivalBonusScreen::Build(design); }
BonusGame& BuildWheelGame(engine::GameObject& design) { return WheelBonusScreen::Build(design); }

const std::initializer_list<std::string> MASK_BUTTONS{"BonusCard0", "BonusCard1", "BonusCard2",  "BonusCard3",
                                                      "BonusCard4", "BonusCard5", "BonusCard6",  "BonusCard7",
                                                      "BonusCard8", "BonusCard9", "BonusCard10", "BonusCard11"};
const std::initializer_list<std::string> WHEEL_BUTTONS{"PushLeft", "SpinWheel"};

void Render(benchmark::State& state, Screen& screen) {
    auto renderer = engine::Renderer::CreateHeadless(SCREEN);
    for (auto _ : state) renderer->Render(screen.driver.GetEngine().Scenes());
    state.counters["draw_calls_per_frame"] =
        static_cast<double>(renderer->DrawCallCount()) / static_cast<double>(state.iterations());
}

void MaskGameRender(benchmark::State& state) {
    Screen screen("carnival_bonus.json", &BuildMaskGame);
    // The recorded game's third tap completes a pair: 3.5 s later its trails fly.
    for (int tap = 0; tap < 3; ++tap) {
        screen.driver.RunUntil([&] { return static_cast<CarnivalBonusGame*>(screen.game)->Interactable(); }, 10);
        screen.PressAny(MASK_BUTTONS);
        screen.driver.RunFrames(1);
    }
    screen.driver.RunFor(3.8);
    Render(state, screen);
}
BENCHMARK(MaskGameRender)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void WheelGameRender(benchmark::State& state) {
    Screen screen("heavenhell_bonus.json", &BuildWheelGame);
    screen.Press("PushLeft");
    screen.driver.RunFor(2.6);
    screen.Press("SpinWheel");
    screen.driver.RunFor(1.5);
    Render(state, screen);
}
BENCHMARK(WheelGameRender)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Frames of whole games, pressing whatever the game takes each frame.
void WholeGameUpdate(benchmark::State& state, const std::string& answer,
                     const std::function<BonusGame&(engine::GameObject&)>& build,
                     std::initializer_list<std::string> buttons) {
    std::unique_ptr<Screen> screen;
    for (auto _ : state) {
        if (!screen || screen->closed) {
            state.PauseTiming();
            screen.reset();
            screen = std::make_unique<Screen>(answer, build);
            state.ResumeTiming();
        }
        screen->PressAny(buttons);
        screen->driver.GetEngine().Step();
    }
}

void MaskGameUpdate(benchmark::State& state) {
    WholeGameUpdate(state, "carnival_bonus.json", &BuildMaskGame, MASK_BUTTONS);
}
BENCHMARK(MaskGameUpdate)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

void WheelGameUpdate(benchmark::State& state) {
    WholeGameUpdate(state, "heavenhell_bonus.json", &BuildWheelGame, WHEEL_BUTTONS);
}
BENCHMARK(WheelGameUpdate)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
