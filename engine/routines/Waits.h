#pragma once

#include <functional>

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineTask.h"
#include "engine/time/Time.h"

namespace engine {

// The things a routine can co_await. Each records on the running task what
// it waits for; the scheduler resumes the task when that has happened.
namespace detail {
struct WaitAwaiter {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) {
        wait.sinceFrame = Time::FrameCount();
        handle.promise().task->wait = std::move(wait);
    }
    void await_resume() const noexcept {}
};

inline WaitAwaiter Awaiting(Wait::Kind kind, double until = 0, std::function<bool()> condition = {}) {
    Wait wait;
    wait.kind = kind;
    wait.until = until;
    wait.condition = std::move(condition);
    return {std::move(wait)};
}
}  // namespace detail

// Resumes in the next frame's update phase.
inline detail::WaitAwaiter NextFrame() { return detail::Awaiting(Wait::Kind::NextFrame); }
// Scaled game time: stands still while the time scale is 0.
inline detail::WaitAwaiter WaitForSeconds(double seconds) {
    return detail::Awaiting(Wait::Kind::ScaledSeconds, Time::TimeSinceStart() + seconds);
}
// The engine clock's time: goes on while the game is paused.
inline detail::WaitAwaiter WaitForSecondsRealtime(double seconds) {
    return detail::Awaiting(Wait::Kind::RealSeconds, Time::RealtimeSinceStartup() + seconds);
}
// Checked once per frame, from the next frame on; a condition that throws
// ends its routine (logged).
//
// g++ 12 destroys a lambda written inside a co_await expression twice. Write
// `co_await WaitUntil([this] { ... })` only with captures that own nothing
// (this, pointers, numbers); a condition that captures a shared_ptr, a Ref,
// a string or a std::function is made first and awaited by name:
//     auto answered = WaitUntil([outcome] { return outcome->has_value(); });
//     co_await answered;
template <typename Condition>
detail::WaitAwaiter WaitUntil(Condition condition) {
    return detail::Awaiting(Wait::Kind::Condition, 0, std::function<bool()>(std::move(condition)));
}
template <typename Condition>
detail::WaitAwaiter WaitWhile(Condition condition) {
    return WaitUntil([condition = std::move(condition)] { return !condition(); });
}
// After this frame has been drawn.
inline detail::WaitAwaiter EndOfFrame() { return detail::Awaiting(Wait::Kind::EndOfFrame); }
// After the next fixed step (which does not happen while time is paused).
inline detail::WaitAwaiter FixedStep() { return detail::Awaiting(Wait::Kind::FixedStep); }

}  // namespace engine
