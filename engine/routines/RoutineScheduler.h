#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/Wait.h"

namespace engine {

class Component;
struct RoutineTask;

// Owns the started routines and resumes each at its point of the frame:
// fixed-step waits after each fixed step, frame, time and condition waits
// after Update, end-of-frame waits after drawing.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAllOwnedBy(const Component& owner);
    bool IsRunning(RoutineHandle handle) const;

    void ResumeAfterFixedStep();
    void ResumeAfterUpdate();
    void ResumeAtEndOfFrame();

    std::size_t Count() const { return _tasks.size(); }

private:
    template <typename Due>
    void ResumeDue(Due due);
    void Resume(RoutineTask& task);
    static bool ConditionMet(RoutineTask& task);
    void RemoveEnded();

    std::vector<std::unique_ptr<RoutineTask>> _tasks;
    std::uint64_t _nextId = 1;
    int _resumeDepth = 0;
};

}  // namespace engine
