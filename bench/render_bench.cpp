// The densest gallery layout (five spinning reels of four rows, the HUD's
// texts, particles coming all the time) drawn headless by the software
// renderer at 1080 x 1920. Target: at most 8 ms a frame.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestDriver.h"
#include "game/scenes/Gallery.h"

using namespace engine;

namespace {

void LoadSpinningGallery(TestDriver& driver) {
    Gallery::Register(driver.GetEngine().Scenes(), {true});
    driver.GetEngine().Scenes().LoadSceneAsync(Gallery::SCENE_NAME);
    driver.RunFrames(30);  // art generated, particles at their steady count
}

void WholeFrame(benchmark::State& state) {
    TestDriver driver;
    driver.GetEngine().AttachRenderer(Renderer::CreateHeadless());
    driver.GetEngine().GetRenderer()->clearColor = Color::Clear();  // the gallery's background covers the canvas
    LoadSpinningGallery(driver);
    for (auto _ : state) driver.GetEngine().Step();
    state.counters["ms_per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * 1e-3,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(WholeFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void DrawOnly(benchmark::State& state) {
    TestDriver driver;
    LoadSpinningGallery(driver);
    auto renderer = Renderer::CreateHeadless();
    renderer->clearColor = Color::Clear();
    for (auto _ : state) renderer->Render(driver.GetEngine().Scenes());
    state.counters["draw_calls_per_frame"] =
        static_cast<double>(renderer->DrawCallCount()) / static_cast<double>(state.iterations());
}
BENCHMARK(DrawOnly)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
