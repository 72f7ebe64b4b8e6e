// Pointer hit testing over a busy screen: a lobby of machine buttons in a
// masked scroll view under a HUD, 1 000 graphics in all.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Graphic.h"
#include "engine/render/Mask.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestDriver.h"
#include "engine/ui/EventSystem.h"

namespace {

// Anchors and pivot at 0 make x and y the offset of the box's own corner from its parent's. Each
// box carries a Graphic, so each adds to the set under test.
engine::GameObject& Box(engine::GameObject& parent, const std::string& name, float x, float y, float w, float h) {
    engine::GameObject& object = parent.CreateChild(name);
    object.transform.SetAnchors({0, 0});
    object.transform.pivot = {0, 0};
    object.transform.localPosition = {x, y, 0};
    object.transform.SetSize({w, h});
    object.AddComponent<engine::Graphic>();
    return object;
}

void RaycastBusyScreen(benchmark::State& state) {
    engine::TestDriver driver;
    engine::GameObject& root = driver.GetEngine().Scenes().ActiveScene().CreateObject("Canvas");
    root.transform.Stretch();
    engine::GameObject& view = Box(root, "Scroll", 0, 300, 1080, 1400);
    view.AddComponent<engine::Mask>();
    engine::GameObject& content = Box(view, "Content", 0, 0, 10800, 1400);
    // Each machine adds four graphics, 960 in all. Steps of 45 against a width of 400 make
    // neighbours overlap, and from i = 24 on (45 * 24 = 1080) they start at or past the right edge
    // of the masked view.
    for (int i = 0; i < 240; ++i) {
        engine::GameObject& machine =
            Box(content, "Machine" + std::to_string(i), 45.0f * i, 100.0f * (i % 12), 400, 300);
        Box(machine, "Icon", 20, 20, 200, 200);
        Box(machine, "Lock", 300, 20, 60, 60);
        Box(machine, "Label", 20, 240, 360, 50);
    }
    // 39 boxes of 27 side by side end at 1053, within the view's width of 1080.
    for (int i = 0; i < 39; ++i) Box(root, "Hud" + std::to_string(i), 27.0f * i, 0, 27, 200);
    const engine::Vec2 points[] = {{540, 960}, {100, 1800}, {1000, 50}, {700, 1200}};
    std::size_t k = 0;
    // The four points are taken in turn, so the reported time is an average over them.
    for (auto _ : state) benchmark::DoNotOptimize(engine::EventSystem::Current().Raycast(points[k++ % 4]));
}
BENCHMARK(RaycastBusyScreen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
