// One frame of a busy scene, without drawing: 10 000 active objects each with
// a component that updates, 1 000 running tweens and 1 000 routines suspended
// on waits.
#include <benchmark/benchmark.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/routines/Waits.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestDriver.h"
#include "engine/tween/Tweens.h"

namespace {

// Times single driver frames over one root with 10 000 children, each turned by its own component.
// The first 1 000 children also carry both the suspended routine and the tween, so these loads
// share objects. Counters read after the loop show how much load was still alive.
class Spinner : public engine::Component {
public:
    // A wait of 1e9 seconds is about 31 years, so no routine resumes while frames are measured.
    engine::Routine WaitLong() { co_await engine::WaitForSeconds(1e9); }

protected:
    // Scaled by the frame's time: a frame of 1/60 s adds 1.5.
    void Update() override { OwnerTransform().localRotation += 90.0f * engine::Time::DeltaTime(); }
};

constexpr int OBJECTS = 10'000;
constexpr int ROUTINES = 1'000;
constexpr int TWEENS = 1'000;

void BusyFrame(benchmark::State& state) {
    engine::TestDriver driver;
    engine::GameObject& root = driver.GetEngine().Scenes().ActiveScene().CreateObject("Root");
    for (int i = 0; i < OBJECTS; ++i) {
        engine::GameObject& object = root.CreateChild("Object");
        Spinner& spinner = object.AddComponent<Spinner>();
        if (i < ROUTINES) spinner.StartRoutine(spinner.WaitLong());
        // Looping without end keeps the one-second tweens running however many iterations are
        // timed.
        if (i < TWEENS) engine::Tweens::Move(object, {100, 200}, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
    }
    driver.RunFrames(2);  // past Start
    for (auto _ : state) driver.RunFrames(1);
    state.counters["routines"] = static_cast<double>(driver.GetEngine().Routines().Count());
    state.counters["tweens"] = static_cast<double>(driver.GetEngine().GetTweens().ActiveCount());
    state.counters["running"] = static_cast<double>(driver.GetEngine().Components().RunningCount());
}

}  // namespace

BENCHMARK(BusyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
