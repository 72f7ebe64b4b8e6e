/*
 * Keeps the running components in a flat list and calls their frame callbacks in that order. Add
 * appends and Remove leaves a null that passes skip; each component stores its slot, so clearing
 * it needs no search. New components also wait in a second list until CallStart marks them
 * started, and the update passes skip those not yet started.
 */
#include "engine/core/ComponentRegistry.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Guarded.h"

namespace engine {

void ComponentRegistry::Add(Component& component) {
    component._registrySlot = static_cast<int>(_running.size());
    _running.push_back(&component);
    if (!component._started) _pendingStart.push_back(&component);
}

void ComponentRegistry::Remove(Component& component) {
    if (component._registrySlot < 0) return;
    _running[static_cast<std::size_t>(component._registrySlot)] = nullptr;
    component._registrySlot = -1;
    ++_holes;
    // The pending entry goes too, otherwise CallStart could later read a pointer to a freed
    // component.
    std::replace(_pendingStart.begin(), _pendingStart.end(), &component, static_cast<Component*>(nullptr));
}

void ComponentRegistry::Compact() {
    if (_holes == 0) return;
    std::erase(_running, nullptr);
    // [A, null, C] becomes [A, C], and C's slot moves from 2 to 1.
    for (std::size_t i = 0; i < _running.size(); ++i) _running[i]->_registrySlot = static_cast<int>(i);
    _holes = 0;
}

template <typename Call>
void ComponentRegistry::ForEachRunning(const char* what, Call call) {
    // Compacting inside a nested pass would shift entries under the outer loop's index, so only
    // the outermost pass does it.
    if (_passDepth == 0) Compact();
    ++_passDepth;
    // Components that start running during the pass wait for the next one.
    const std::size_t count = _running.size();
    // Indexes rather than iterators, since Add may reallocate the list during a call.
    for (std::size_t i = 0; i < count; ++i) {
        if (Component* component = _running[i]) Guarded(what, [&] { call(*component); });
    }
    --_passDepth;
}

void ComponentRegistry::CallStart() {
    // Start may enable further components; they start in the same call.
    while (!_pendingStart.empty()) {
        std::vector<Component*> batch;
        batch.swap(_pendingStart);
        for (Component* component : batch) {
            // Remove does not reach the local batch, so _running catches a component disabled by
            // an earlier Start; its next Add queues it again. _started catches one queued twice
            // that way.
            if (component && component->_running && !component->_started) {
                component->_started = true;
                Guarded("Start", [component] { component->Start(); });
            }
        }
    }
}

void ComponentRegistry::CallFixedUpdate() {
    ForEachRunning("FixedUpdate", [](Component& c) {
        if (c._started) c.FixedUpdate();
    });
}

void ComponentRegistry::CallUpdate() {
    ForEachRunning("Update", [](Component& c) {
        if (c._started) c.Update();
    });
}

void ComponentRegistry::CallLateUpdate() {
    ForEachRunning("LateUpdate", [](Component& c) {
        if (c._started) c.LateUpdate();
    });
}

}  // namespace engine
