#pragma once

#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

// Stands between the frame's collected input and its dispatch: a recorder
// keeps what passes, a player of a recorded run puts the recorded events in
// their place.
class InputDoor {
public:
    virtual ~InputDoor() = default;
    // The frame's events, in order, as they will be dispatched.
    virtual void Pass(std::vector<InputEvent>& events) = 0;
};

}  // namespace engine
