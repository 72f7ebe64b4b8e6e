/*
 * Checks how sequences lay tweens, pauses and callbacks on one timeline and play them as a unit.
 * Each test builds a sequence on up to three objects, advances virtual time, and compares
 * positions and callback counts with the values the timeline predicts. Further tests cover loops,
 * killing, destroyed targets and entries added too late. Times are multiples of the 1/60 s frame
 * or fall clearly between two events.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestDriver.h"
#include "engine/tween/Tweens.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

class Sequences : public ::testing::Test {
protected:
    GameObject& Make(const std::string& name) { return driver.GetEngine().Scenes().ActiveScene().CreateObject(name); }
    static float X(const GameObject& object) { return object.transform.localPosition.x; }
    static float Y(const GameObject& object) { return object.transform.localPosition.y; }

    // Must stay above the objects: members are initialised in order of declaration, and Make needs
    // the engine.
    TestDriver driver;
    GameObject& a = Make("A");
    GameObject& b = Make("B");
    GameObject& c = Make("C");
};

}  // namespace

// Append starts at the current end, Join starts together with the last appended tween, and Insert
// takes an absolute time. The inserted move ends at 2 like the one on c, so the interval runs from
// 2 to 2.5.
TEST_F(Sequences, AppendJoinInsertAndIntervalsPlaceTweensOnOneTimeline) {
    int called = 0;
    Tweens::NewSequence()
        .Append(Tweens::MoveX(a, 100, 1))  // 0 .. 1
        .Join(Tweens::MoveX(b, 100, 0.5f))  // 0 .. 0.5
        .Append(Tweens::MoveX(c, 100, 1))  // 1 .. 2
        .Insert(1.5f, Tweens::MoveY(a, 100, 0.5f))
        .AppendInterval(0.5f)
        .AppendCallback([&] { ++called; });  // 2.5

    driver.RunFor(0.5);
    EXPECT_NEAR(X(a), 50, 1e-3f);
    EXPECT_EQ(X(b), 100);
    EXPECT_EQ(X(c), 0);
    driver.RunFor(1.25);  // 1.75
    EXPECT_EQ(X(a), 100);
    EXPECT_NEAR(X(c), 75, 1e-3f);
    // The inserted move has run 0.25 of its 0.5 s.
    EXPECT_NEAR(Y(a), 50, 1e-3f);
    driver.RunFor(0.7);  // 2.45
    EXPECT_EQ(called, 0);
    driver.RunFor(0.05);
    EXPECT_EQ(called, 1);
    driver.RunFor(1);
    EXPECT_EQ(called, 1);
}

TEST_F(Sequences, ALaterTweenOfTheSamePropertyStartsWhereTheEarlierOneEnded) {
    Tweens::NewSequence().Append(Tweens::MoveX(a, 100, 0.5f)).Append(Tweens::MoveX(a, 200, 0.5f));
    driver.RunFor(0.75);
    // The second move is halfway from 100 to 200. Had it taken its start value when the sequence
    // was built, it would be halfway from 0 to 200, at 100.
    EXPECT_NEAR(X(a), 150, 1e-3f);
}

namespace {

// Two moves of one property (0 -> 100 -> 200, 0.5 s each) and a callback at the end.
struct SequenceLoopCase {
    std::string name;
    LoopType type;
    // Time to run before looking; one loop lasts 1 s and there are three.
    double seconds;
    float expectedX;
    int callbacks;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failures, so it
// has to stay in the namespace of the type.
void PrintTo(const SequenceLoopCase& c, std::ostream* os) { *os << c.name; }

class SequenceLoops : public Sequences, public ::testing::WithParamInterface<SequenceLoopCase> {};

}  // namespace

TEST_P(SequenceLoops, PlayTheWholeTimelineAgainOrBackwards) {
    const SequenceLoopCase& loop = GetParam();
    int callbacks = 0;
    Tweens::NewSequence()
        .Append(Tweens::MoveX(a, 100, 0.5f))
        .Append(Tweens::MoveX(a, 200, 0.5f))
        .AppendCallback([&] { ++callbacks; })
        .SetLoops(3, loop.type);
    driver.RunFor(loop.seconds);
    EXPECT_NEAR(X(a), loop.expectedX, 1e-3f);
    EXPECT_EQ(callbacks, loop.callbacks);
}

// At 1.25 s the second loop is 0.25 s old: Yoyo is halfway back from 200 to 100, at 150, while
// Restart is halfway to 100, at 50. At 3.5 s all three loops are over; Yoyo ran forwards in the
// first and third, hence two callbacks against three for Restart.
INSTANTIATE_TEST_SUITE_P(
    Loops, SequenceLoops,
    ::testing::Values(SequenceLoopCase{"YoyoRewindsTheSecondMoveFirst", LoopType::Yoyo, 1.25, 150, 1},
                      SequenceLoopCase{"YoyoRewindsToTheVeryStart", LoopType::Yoyo, 2, 0, 1},
                      SequenceLoopCase{"YoyoCallsBackOnForwardLoopsOnly", LoopType::Yoyo, 3.5, 200, 2},
                      SequenceLoopCase{"RestartReplaysFromTheStart", LoopType::Restart, 1.25, 50, 1},
                      SequenceLoopCase{"RestartCallsBackEveryLoop", LoopType::Restart, 3.5, 200, 3}),
    [](const auto& info) { return info.param.name; });

TEST_F(Sequences, CallbacksOfTweensInsideRunInTimelineOrder) {
    std::vector<std::string> calls;
    Tweens::NewSequence()
        .Append(Tweens::MoveX(a, 100, 0.5f).OnStart([&] { calls.push_back("a start"); }).OnComplete([&] {
            calls.push_back("a complete");
        }))
        .AppendCallback([&] { calls.push_back("between"); })
        .Append(Tweens::MoveX(b, 100, 0.5f).SetDelay(0.25f).OnStart([&] { calls.push_back("b start"); }))
        .OnStart([&] { calls.push_back("sequence start"); })
        .OnComplete([&] { calls.push_back("sequence complete"); });
    driver.RunFor(0.6);
    EXPECT_THAT(calls, ElementsAre("sequence start", "a start", "a complete", "between"));
    driver.RunFor(1);
    EXPECT_THAT(calls,
                ElementsAre("sequence start", "a start", "a complete", "between", "b start", "sequence complete"));
}

TEST_F(Sequences, KillingTheTweensOfOneObjectEndsTheSequenceHoldingThem) {
    const Sequence sequence = Tweens::NewSequence().Append(Tweens::MoveX(a, 100, 1)).Join(Tweens::MoveX(b, 100, 1));
    driver.RunFor(0.5);
    // Only b is named, but its tween belongs to the sequence, so the whole sequence is completed
    // and a jumps to its end as well.
    Tweens::KillTweensOf(b, true);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(X(a), 100);
    EXPECT_EQ(X(b), 100);
    EXPECT_FALSE(Tweens::IsTweening(a));
}

TEST_F(Sequences, AStartedSequenceTakesNoMoreEntries) {
    Sequence sequence = Tweens::NewSequence().Append(Tweens::MoveX(a, 100, 1));
    // One frame is enough to start the sequence and close it to new entries.
    driver.RunFrames(1);
    const Tween late = Tweens::MoveX(b, 100, 0.5f);
    sequence.Append(late);
    driver.RunFor(0.5);
    EXPECT_EQ(X(b), 100);  // refused, so it played on its own
    // The sequence has run one frame longer than the late tween: 31 frames of 100/60 each.
    EXPECT_NEAR(X(a), 0.5f * 100 + 100.0f / 60, 1e-3f);
}

TEST_F(Sequences, AnEntryWhoseTargetWasDestroyedIsSkippedAndTheRestPlaysOn) {
    int completed = 0;
    Tweens::NewSequence().Append(Tweens::MoveX(a, 100, 0.5f)).Append(Tweens::MoveX(b, 100, 0.5f)).OnComplete([&] {
        ++completed;
    });
    driver.RunFor(0.25);
    // Destroyed in the middle of its own move; the move of b still has to begin and the sequence
    // to complete.
    GameObject::Destroy(a);
    driver.RunFor(1);
    EXPECT_EQ(X(b), 100);
    EXPECT_EQ(completed, 1);
}

TEST_F(Sequences, ASequenceTiedToAnObjectEndsQuietlyWithIt) {
    int completed = 0;
    // With no tween inside, SetTarget is the only link between this sequence and c.
    const Sequence sequence = Tweens::NewSequence().AppendInterval(1).AppendCallback([&] { ++completed; }).SetTarget(c);
    GameObject::Destroy(c);
    driver.RunFor(2);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(completed, 0);
}
