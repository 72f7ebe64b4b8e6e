#pragma once

#include <functional>

namespace engine {
class Component;
}

// Delayed calls on the engine clock's real time: they go on while a window
// holds the game paused (time scale 0). A pending call cannot be cancelled.
class Tarvotween {
public:
    // Calls `method` once, on the main thread, `delay` seconds from now.
    static void OnDelayEnd(std::function<void()> method, double delay);
    // The same for a method of `owner`: if `owner` has been destroyed by the
    // time the call is due, nothing is called.
    static void OnDelayEnd(engine::Component& owner, std::function<void()> method, double delay);
};
