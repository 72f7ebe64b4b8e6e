/*
 * Measures what one update of the tween manager costs with a large, mixed set of tweens running.
 * The set is built once, outside the timed loop, and each iteration then advances all of it by the
 * same fixed step. No real time enters the steps, so the machine's speed does not change the
 * motion.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestDriver.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

constexpr int TWEENS = 1000;
constexpr float FRAME = 1.0f / 60;

// One frame's update of 1000 running tweens: moves, scales, rotations,
// punches and shakes on 1000 objects, every one looping forever so that the
// set stays the same for the whole run.
void BM_TweenFrame(benchmark::State& state) {
    TestDriver driver;
    Scene& scene = driver.GetEngine().Scenes().ActiveScene();
    for (int i = 0; i < TWEENS; ++i) {
        GameObject& object = scene.CreateObject("T" + std::to_string(i));
        // Durations run from 0.5 to 1.1 s, so the tweens do not all turn round in the same frame.
        // For i = 13, 13 % 7 = 6 gives 1.1 s and 13 % 5 = 3 picks the punch.
        const float duration = 0.5f + static_cast<float>(i % 7) * 0.1f;
        Tween tween;
        switch (i % 5) {
            case 0:
                tween = Tweens::Move(object, {100, 200}, duration).SetEase(EaseType::OutBack);
                break;
            case 1:
                tween = Tweens::Scale(object, 1.5f, duration).SetEase(EaseType::OutElastic);
                break;
            case 2:
                tween = Tweens::Rotate(object, 360, duration).SetEase(EaseType::InOutQuad);
                break;
            case 3:
                tween = Tweens::PunchScale(object, {0.2f, 0.2f}, duration);
                break;
            default:
                tween = Tweens::ShakePosition(object, {10, 10}, duration);
                break;
        }
        // The empty callback makes each update pay for calling one.
        tween.SetLoops(-1, LoopType::Yoyo).OnUpdate([] {});
    }
    TweenManager& tweens = driver.GetEngine().GetTweens();
    for (auto _ : state) {
        tweens.Update(FRAME, FRAME);
        benchmark::ClobberMemory();
    }
    // Should read 1000; a lower count means tweens ended and the time covers less work.
    state.counters["tweens"] = static_cast<double>(tweens.ActiveCount());
}
BENCHMARK(BM_TweenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
