/*
 * Drives a component's lifecycle callbacks from a few flags. SetEnabled and Teardown change a flag
 * and then call Reconcile, which compares what should be running with what is, makes the calls for
 * the difference and keeps the registry in step.
 */
#include "engine/core/Component.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {

Component::~Component() = default;

Transform& Component::OwnerTransform() const { return _owner->transform; }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    Reconcile();
}

bool Component::CanWake() const { return !_tornDown && _owner->IsLive() && _owner->ActiveInHierarchy(); }

void Component::Reconcile() {
    if (!_awoken && CanWake()) {
        // Set before the call, so that Awake calling SetEnabled cannot wake the component a second
        // time.
        _awoken = true;
        Guarded("Awake", [this] { Awake(); });
    }
    const bool shouldRun = _enabled && CanWake();  // read again: Awake may have deactivated the object
    if (shouldRun == _running) return;
    // Updated before the callbacks, so a nested Reconcile from OnEnable or OnDisable sees the new
    // state.
    _running = shouldRun;
    ComponentRegistry& registry = Engine::Current().Components();
    if (shouldRun) {
        registry.Add(*this);
        Guarded("OnEnable", [this] { OnEnable(); });
    } else {
        registry.Remove(*this);
        Guarded("OnDisable", [this] { OnDisable(); });
        StopAllRoutines();
    }
}

void Component::Teardown() {
    if (_tornDown) return;
    // Makes CanWake false, so Reconcile stops a running component and cannot wake one that never
    // woke.
    _tornDown = true;
    Reconcile();
    if (_awoken) Guarded("OnDestroy", [this] { OnDestroy(); });
    // Stops routines that OnDestroy may have started, as Reconcile's own stop came earlier.
    StopAllRoutines();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Engine::Current().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { Engine::Current().Routines().Stop(handle); }

void Component::StopAllRoutines() { Engine::Current().Routines().StopAllOwnedBy(*this); }

}  // namespace engine
