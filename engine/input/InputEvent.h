#pragma once

#include <string>

#include "engine/math/Vec2.h"

namespace engine {

// The editing keys that text fields react to; other keys are not routed.
enum class Key { Backspace, Delete, Left, Right, Home, End, Return, Escape };

// One input happening, in canvas coordinates. Window events and injected ones
// take the same form, so both go through the same dispatch.
struct InputEvent {
    // PointerLeave: a mouse left the window.
    enum class Kind { PointerDown, PointerMove, PointerUp, PointerLeave, Text, Key };

    Kind kind = Kind::PointerMove;
    Vec2 position;  // pointer kinds
    std::string text;  // Text: UTF-8
    engine::Key key = engine::Key::Return;
    // A move of a mouse, which points at things between presses; a finger's
    // moves do not hover.
    bool hovers = false;

    static InputEvent Pointer(Kind kind, Vec2 position) { return {kind, position, {}, {}}; }
    static InputEvent Hover(Vec2 position) { return {Kind::PointerMove, position, {}, {}, true}; }
    static InputEvent TextEntered(std::string text) { return {Kind::Text, {}, std::move(text), {}}; }
    static InputEvent KeyPressed(engine::Key key) { return {Kind::Key, {}, {}, key}; }
};

// Receives the frame's input events in the order they happened.
class InputHandler {
public:
    virtual ~InputHandler() = default;
    virtual void Handle(const InputEvent& event) = 0;
    // After the frame's last event.
    virtual void EndOfEvents() {}
};

}  // namespace engine
