#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/input/InputDoor.h"
#include "engine/input/InputEvent.h"
#include "engine/math/Vec2.h"

namespace engine {

// Pointer and keyboard input. Window events (mouse; touch arrives as SDL's
// mouse events) and synthetic events injected by headless runs and bot
// scripts are queued alike and handed, in order, to one handler (the UI's
// event system) in the input phase at the start of each frame. Pointer
// positions are canvas points (logical 1080 x 1920, y down).
class Input {
public:
    explicit Input(std::function<void()> onQuitRequest);

    // The input of the engine alive now.
    static Input& Current();

    static void InjectPointerDown(Vec2 canvasPoint);
    static void InjectPointerMove(Vec2 canvasPoint);
    // A mouse's move, which hovers (InjectPointerMove is a finger's).
    static void InjectHover(Vec2 canvasPoint);
    static void InjectPointerUp(Vec2 canvasPoint);
    // UTF-8 text as a keyboard or IME would type it into the focused field.
    static void InjectText(std::string utf8);
    static void InjectKey(Key key);

    void Enqueue(InputEvent event);
    // Every frame's events go through `door` (none: straight on) before dispatch.
    void SetDoor(InputDoor* door) { _door = door; }
    // The input phase: reads the window's events when a window system is up,
    // then dispatches everything queued. Events queued while dispatching wait
    // for the next frame.
    void DispatchFrame(InputHandler& handler);

    // Text fields turn text entry (the IME, the on-screen keyboard) on while
    // they have the focus.
    void StartTextInput();
    void StopTextInput();
    bool IsTextInputActive() const { return _textInputActive; }

    Vec2 PointerPosition() const { return _pointerPosition; }
    bool IsPointerDown() const { return _pointerDown; }

private:
    void PollWindowEvents();
    void Track(const InputEvent& event);

    std::function<void()> _onQuitRequest;  // the window's close button
    std::vector<InputEvent> _queue;
    InputDoor* _door = nullptr;
    bool _textInputActive = false;
    Vec2 _pointerPosition;
    bool _pointerDown = false;
};

}  // namespace engine
