/*
 * Checks when coroutines owned by a component resume, and what ends them. Each routine of the test
 * component appends a word to a shared list as it passes a wait, so the list shows both progress
 * and order. The tests start routines, advance the engine by whole frames of 1/60 s or by seconds,
 * and then compare the list or the scheduler's count of live routines. Starting a routine runs it
 * at once up to its first wait.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/routines/Waits.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestDriver.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

// A component whose routines write what they reached.
class Runner : public Component {
public:
    std::vector<std::string> reached;

    // Waits on scaled time alone, so it makes no progress while the time scale is 0.
    Routine ScaledThenReal() {
        co_await WaitForSeconds(1.0);
        reached.push_back("scaled");
    }
    Routine Real() {
        co_await WaitForSecondsRealtime(1.0);
        reached.push_back("real");
    }
    Routine Steps() {
        reached.push_back("begin");
        co_await NextFrame();
        reached.push_back("next frame");
        co_await EndOfFrame();
        reached.push_back("end of frame");
        co_await FixedStep();
        reached.push_back("fixed");
    }
    Routine Inner() {
        co_await NextFrame();
        reached.push_back("inner");
    }
    Routine Outer() {
        co_await Inner();
        reached.push_back("outer");
    }
    Routine Forever() {
        for (;;) {
            co_await NextFrame();
            reached.push_back("tick");
        }
    }
    // The flag is read through the pointer at each check, so it must outlive the wait.
    Routine Until(const bool* flag) {
        co_await WaitUntil([flag] { return *flag; });
        reached.push_back("condition");
    }
    Routine UntilThrowing() {
        // The return type has to be spelled out: a lambda that only throws would be deduced to
        // return void.
        co_await WaitUntil([]() -> bool { throw std::runtime_error("condition failed"); });
        reached.push_back("past a failing condition");
    }
    Routine Failing() {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }
};

class Routines : public ::testing::Test {
protected:
    Runner& runner() { return *_runner; }
    TestDriver driver;

private:
    // Members are initialised in the order they are declared, so driver must stay above this one,
    // which already uses the engine.
    Runner* _runner = &driver.GetEngine().Scenes().ActiveScene().CreateObject("R").AddComponent<Runner>();
};

}  // namespace

TEST_F(Routines, AtTimeScaleZeroScaledWaitsStandStillAndRealTimeWaitsGoOn) {
    Time::SetTimeScale(0);
    runner().StartRoutine(runner().ScaledThenReal());
    runner().StartRoutine(runner().Real());
    driver.RunFor(2.0);
    EXPECT_THAT(runner().reached, ElementsAre("real"));

    // The two seconds at scale 0 counted for nothing, so the scaled routine still has its full
    // second to wait; the extra 0.1 s is a margin.
    Time::SetTimeScale(1);
    driver.RunFor(1.1);
    EXPECT_THAT(runner().reached, ElementsAre("real", "scaled"));
}

TEST_F(Routines, AScaledWaitLastsItsSecondsOfGameTime) {
    runner().StartRoutine(runner().ScaledThenReal());
    // 59 frames of 1/60 s fall just short of one second, and the 60th completes it.
    driver.RunFrames(59);
    EXPECT_TRUE(runner().reached.empty());
    driver.RunFrames(1);
    EXPECT_THAT(runner().reached, ElementsAre("scaled"));
}

TEST_F(Routines, EachWaitResumesAtItsPointOfTheFrame) {
    runner().StartRoutine(runner().Steps());
    EXPECT_THAT(runner().reached, ElementsAre("begin"));  // runs to its first wait at once
    // One frame serves two waits: the routine resumes at the start of its next frame, then waits
    // for the end of that same frame.
    driver.RunFrames(1);
    EXPECT_THAT(runner().reached, ElementsAre("begin", "next frame", "end of frame"));
    driver.RunFrames(2);  // 2 frames of 1/60 s owe one fixed step of 0.02 s
    EXPECT_THAT(runner().reached, ElementsAre("begin", "next frame", "end of frame", "fixed"));
}

TEST_F(Routines, AnAwaitedRoutineRunsToItsEndFirst) {
    runner().StartRoutine(runner().Outer());
    // Inner's end resumes Outer within the same frame, so a single frame is enough for both.
    driver.RunFrames(1);
    EXPECT_THAT(runner().reached, ElementsAre("inner", "outer"));
}

TEST_F(Routines, StoppingByHandleOrDisablingTheOwnerEndsIt) {
    RoutineHandle handle = runner().StartRoutine(runner().Forever());
    driver.RunFrames(2);
    runner().StopRoutine(handle);
    EXPECT_FALSE(driver.GetEngine().Routines().IsRunning(handle));
    driver.RunFrames(2);
    EXPECT_EQ(runner().reached.size(), 2u);

    runner().StartRoutine(runner().Forever());
    // The second routine has only run to its first wait, so disabling the owner now leaves the two
    // ticks of the first one as they were.
    runner().SetEnabled(false);
    driver.RunFrames(2);
    EXPECT_EQ(runner().reached.size(), 2u);
    EXPECT_EQ(driver.GetEngine().Routines().Count(), 0u);
}

TEST_F(Routines, DestroyingTheOwnerFreesItsRoutines) {
    runner().StartRoutine(runner().Forever());
    GameObject::Destroy(runner().Owner());
    driver.RunFrames(1);
    EXPECT_EQ(driver.GetEngine().Routines().Count(), 0u);
}

TEST_F(Routines, AConditionIsCheckedEveryFrame) {
    bool flag = false;
    runner().StartRoutine(runner().Until(&flag));
    driver.RunFrames(3);
    EXPECT_TRUE(runner().reached.empty());
    flag = true;
    driver.RunFrames(1);
    EXPECT_THAT(runner().reached, ElementsAre("condition"));
}

TEST_F(Routines, AThrowingConditionEndsItsRoutineAndTheFrameGoesOn) {
    // The routine with the failing condition is started first, so the ticks of the other show that
    // the failure did not stop the rest from running.
    runner().StartRoutine(runner().UntilThrowing());
    runner().StartRoutine(runner().Forever());
    driver.RunFrames(3);
    EXPECT_THAT(runner().reached, ElementsAre("tick", "tick", "tick"));
    EXPECT_EQ(driver.GetEngine().Routines().Count(), 1u);
}

TEST_F(Routines, AThrowingRoutineIsLoggedAndEnds) {
    std::vector<std::string> exceptions;
    // The message comes as a view, so it is copied into a string. The listener refers to the local
    // list and must be removed before that goes out of scope.
    const auto listener = Log::AddListener([&](LogLevel level, std::string_view message, std::string_view trace) {
        if (level == LogLevel::Exception && !trace.empty()) exceptions.emplace_back(message);
    });
    runner().StartRoutine(runner().Failing());
    driver.RunFrames(2);
    Log::RemoveListener(listener);
    EXPECT_THAT(exceptions, ElementsAre("Routine failed: broken"));
    EXPECT_EQ(driver.GetEngine().Routines().Count(), 0u);
}
