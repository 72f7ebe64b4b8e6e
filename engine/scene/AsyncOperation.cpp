/*
 * Stores completion callbacks until the load succeeds or fails, then runs each once; those added
 * later run immediately.
 */
#include "engine/scene/AsyncOperation.h"

#include "engine/core/Guarded.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void()> callback) {
    if (_done) {
        callback();
        return;
    }
    _completed.push_back(std::move(callback));
}

void AsyncOperation::Complete(bool failed) {
    _failed = failed;
    _progress = 1;
    _done = true;
    // State is set and the list emptied first, so a callback may call OnCompleted again without
    // disturbing this loop.
    auto callbacks = std::move(_completed);
    for (auto& callback : callbacks) Guarded("Scene load completion", callback);
}

}  // namespace engine
