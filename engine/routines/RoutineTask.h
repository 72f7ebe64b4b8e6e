#pragma once

#include <cstdint>

#include "engine/routines/Routine.h"
#include "engine/routines/Wait.h"

namespace engine {

class Component;

// One started routine: the outermost coroutine, the innermost one that is
// actually suspended (a routine awaiting another), and what it waits for.
struct RoutineTask {
    std::uint64_t id = 0;
    Component* owner = nullptr;
    Routine root;
    Routine::Handle leaf;
    Wait wait;
    bool finished = false;
    bool stopped = false;
    bool running = false;  // inside resume: its frames must not be destroyed now
};

}  // namespace engine
