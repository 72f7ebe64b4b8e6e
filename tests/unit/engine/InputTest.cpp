/*
 * Checks two halves of pointer input: Letterbox maths that turns a window point into a canvas
 * point, and the Input queue that hands events to a handler once a frame. The queue tests push
 * events with Enqueue and then call DispatchFrame, comparing the kinds the handler noted with the
 * expected order. They also pin down what happens when a handler queues more events or throws.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/Letterbox.h"

using namespace engine;

namespace {

struct LetterboxCase {
    const char* what;
    Vec2 window;
    Vec2 windowPoint;
    Vec2 canvasPoint;
};

class LetterboxMapping : public ::testing::TestWithParam<LetterboxCase> {};

// Answers a PointerDown by queueing a PointerUp from inside Handle, so input must be set before
// the first dispatch.
class Recorder : public InputHandler {
public:
    std::vector<InputEvent::Kind> kinds;
    void Handle(const InputEvent& event) override {
        kinds.push_back(event.kind);
        if (event.kind == InputEvent::Kind::PointerDown)
            input->Enqueue(InputEvent::Pointer(InputEvent::Kind::PointerUp, event.position));
    }
    Input* input = nullptr;
};

}  // namespace

TEST_P(LetterboxMapping, WindowPointsLandOnTheCanvasShownCentredAtTheLargestFittingScale) {
    const LetterboxCase& c = GetParam();
    const Vec2 mapped = Letterbox{c.window, {1080, 1920}}.WindowToCanvas(c.windowPoint);
    EXPECT_NEAR(mapped.x, c.canvasPoint.x, 1e-3) << c.what;
    EXPECT_NEAR(mapped.y, c.canvasPoint.y, 1e-3) << c.what;
}

// A 1920 x 1080 window fits the 1080 x 1920 canvas at 1080 / 1920 = 0.5625, so 607.5 wide with
// bars of 656.25. Window x 10 then gives (10 - 656.25) / 0.5625 = -1148.8889: the result is not
// clamped to the canvas.
INSTANTIATE_TEST_SUITE_P(
    Input, LetterboxMapping,
    ::testing::Values(LetterboxCase{"same size", {1080, 1920}, {540, 960}, {540, 960}},
                      LetterboxCase{"half size", {540, 960}, {270, 480}, {540, 960}},
                      LetterboxCase{"wide window: bars left and right", {1920, 1080}, {656.25f, 0}, {0, 0}},
                      LetterboxCase{"wide window: far corner", {1920, 1080}, {1263.75f, 1080}, {1080, 1920}},
                      LetterboxCase{"tall window: bars top and bottom", {540, 1200}, {0, 120}, {0, 0}},
                      LetterboxCase{
                          "a point in a bar lies off the canvas", {1920, 1080}, {10, 540}, {-1148.8889f, 960}}));

TEST(Input, QueuedEventsAreDispatchedInOrderAndEventsQueuedMeanwhileWaitForTheNextFrame) {
    Input input(nullptr);
    Recorder recorder;
    recorder.input = &input;
    input.Enqueue(InputEvent::Pointer(InputEvent::Kind::PointerDown, {5, 5}));
    input.Enqueue(InputEvent::TextEntered("a"));

    input.DispatchFrame(recorder);
    EXPECT_EQ(recorder.kinds, (std::vector{InputEvent::Kind::PointerDown, InputEvent::Kind::Text}));
    // The PointerUp queued during the first dispatch is still waiting, so the pointer counts as
    // down until the second one.
    EXPECT_TRUE(input.IsPointerDown());

    input.DispatchFrame(recorder);
    EXPECT_EQ(recorder.kinds.back(), InputEvent::Kind::PointerUp);
    EXPECT_FALSE(input.IsPointerDown());
}

TEST(Input, AHandlerThatThrowsLosesOnlyItsOwnEvent) {
    struct Failing : InputHandler {
        std::vector<InputEvent::Kind> kinds;
        void Handle(const InputEvent& event) override {
            kinds.push_back(event.kind);
            if (event.kind == InputEvent::Kind::PointerDown) throw std::runtime_error("handler failed");
        }
    } handler;
    Input input(nullptr);
    input.Enqueue(InputEvent::Pointer(InputEvent::Kind::PointerDown, {5, 5}));
    input.Enqueue(InputEvent::Pointer(InputEvent::Kind::PointerUp, {5, 5}));

    // The exception must stay inside DispatchFrame, and the PointerUp behind the failed event must
    // still arrive.
    EXPECT_NO_THROW(input.DispatchFrame(handler));
    EXPECT_EQ(handler.kinds, (std::vector{InputEvent::Kind::PointerDown, InputEvent::Kind::PointerUp}));
}
