/*
 * Passes control between nested routines: awaiting a child makes it the task's leaf and starts it,
 * and its end makes the parent the leaf again. The scheduler therefore resumes the leaf alone,
 * however deep the nesting.
 */
#include "engine/routines/Routine.h"

#include "engine/routines/RoutineTask.h"

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& promise = finished.promise();
    if (promise.continuation) {
        promise.task->leaf = Handle::from_address(promise.continuation.address());
        return promise.continuation;
    }
    // Only the outermost routine has no continuation, so its end finishes the task; the no-op
    // handle returns control to whoever called resume.
    promise.task->finished = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    promise_type& promise = child.promise();
    promise.task = parent.promise().task;
    promise.continuation = parent;
    promise.task->leaf = child;
    return child;
}

void Routine::ChildAwaiter::await_resume() {
    // A child's exception surfaces in the parent at its co_await, where the parent can catch it.
    if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

}  // namespace engine
