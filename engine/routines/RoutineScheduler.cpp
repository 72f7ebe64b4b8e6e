/*
 * Runs started routines and frees them once they end or are stopped. A routine runs inside Start
 * up to its first wait; after that, three passes per frame pick the tasks whose recorded wait is
 * due and resume their leaf. Stopping only marks a task. Removal waits until _resumeDepth is back
 * to 0, because a resumed routine can call back into the scheduler and start or stop others.
 */
#include "engine/routines/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Guarded.h"
#include "engine/log/Log.h"
#include "engine/routines/RoutineTask.h"
#include "engine/time/Time.h"

namespace engine {

RoutineScheduler::RoutineScheduler() = default;
RoutineScheduler::~RoutineScheduler() = default;

// An empty routine or an owner that is not running gives back id 0, which RoutineHandle reports as
// not valid.
RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.GetHandle()) return {};
    if (!owner.IsActiveAndEnabled()) {
        Log::Warning("A routine cannot start on a component that is not running");
        return {};
    }
    auto task = std::make_unique<RoutineTask>();
    task->id = _nextId++;
    task->owner = &owner;
    task->root = std::move(routine);
    task->leaf = task->root.GetHandle();
    // Must be set before the first resume, since waits, child routines and the final awaiter all
    // reach the task through the promise.
    task->root.GetHandle().promise().task = task.get();
    RoutineTask& started = *task;
    _tasks.push_back(std::move(task));
    Resume(started);  // runs to its first wait now, as callers expect
    // Copied out before RemoveEnded, which frees the task at once if the routine ended without
    // waiting.
    const RoutineHandle handle{started.id};
    if (_resumeDepth == 0) RemoveEnded();
    return handle;
}

void RoutineScheduler::Resume(RoutineTask& task) {
    ++_resumeDepth;
    task.running = true;
    task.leaf.resume();
    task.running = false;
    --_resumeDepth;
    if (!task.finished) return;
    // Only an error that escaped the outermost routine is found here; it is rethrown inside
    // Guarded so that it does not reach the scheduler's caller.
    if (auto error = task.root.GetHandle().promise().error) {
        Guarded("Routine failed", [&error] { std::rethrow_exception(error); });
    }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& task : _tasks) {
        // Ids start at 1, so a default handle matches no task, and neither does one whose task has
        // been removed.
        if (task->id == handle.id) task->stopped = true;
    }
    if (_resumeDepth == 0) RemoveEnded();
}

void RoutineScheduler::StopAllOwnedBy(const Component& owner) {
    bool any = false;
    for (auto& task : _tasks) {
        if (task->owner == &owner) task->stopped = any = true;
    }
    if (any && _resumeDepth == 0) RemoveEnded();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(_tasks.begin(), _tasks.end(),
                       [&](const auto& task) { return task->id == handle.id && !task->stopped && !task->finished; });
}

template <typename Due>
void RoutineScheduler::ResumeDue(Due due) {
    // Holding the depth above 0 keeps nested Start and Stop calls from erasing tasks, which would
    // shift the indices of this loop.
    ++_resumeDepth;
    // Routines started while resuming wait for the next pass.
    const std::size_t count = _tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Refers to the task itself, not its slot in the vector, so it survives _tasks growing
        // when the resumed routine starts another.
        RoutineTask& task = *_tasks[i];
        if (!task.stopped && !task.finished && due(task)) Resume(task);
    }
    --_resumeDepth;
    if (_resumeDepth == 0) RemoveEnded();
}

void RoutineScheduler::ResumeAfterFixedStep() {
    // There is no frame check here, so a routine can pass several fixed steps within one frame.
    ResumeDue([](const RoutineTask& task) { return task.wait.kind == Wait::Kind::FixedStep; });
}

void RoutineScheduler::ResumeAfterUpdate() {
    const std::uint64_t frame = Time::FrameCount();
    ResumeDue([frame](RoutineTask& task) {
        const Wait& wait = task.wait;
        // A wait begun in frame 10 is skipped while frame is 10 and first considered in frame 11,
        // even for WaitForSeconds(0).
        if (wait.sinceFrame >= frame) return false;  // waits begun this frame end next frame at the earliest
        switch (wait.kind) {
            case Wait::Kind::NextFrame:
                return true;
            case Wait::Kind::ScaledSeconds:
                return Time::TimeSinceStart() >= wait.until;
            case Wait::Kind::RealSeconds:
                return Time::RealtimeSinceStartup() >= wait.until;
            case Wait::Kind::Condition:
                return ConditionMet(task);
            default:
                return false;
        }
    });
}

void RoutineScheduler::ResumeAtEndOfFrame() {
    ResumeDue([](const RoutineTask& task) { return task.wait.kind == Wait::Kind::EndOfFrame; });
}

bool RoutineScheduler::ConditionMet(RoutineTask& task) {
    bool met = false;
    // A condition that throws would throw every frame: its routine ends instead.
    if (!Guarded("Routine condition", [&] { met = task.wait.condition(); })) task.stopped = true;
    return met;
}

void RoutineScheduler::RemoveEnded() {
    // Frames are destroyed here, never while a routine runs: a routine may
    // stop itself or its owner.
    std::erase_if(_tasks, [](const auto& task) { return (task->finished || task->stopped) && !task->running; });
}

}  // namespace engine
