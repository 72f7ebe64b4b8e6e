#pragma once

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

namespace engine {

class GameObject;
class Transform;

// Behaviour attached to a game object. The engine calls, for each component:
//
//   Awake      once, when the component first belongs to a live object that
//              is active in the hierarchy (even if the component is disabled)
//   OnEnable   each time it starts running: enabled and its object active in
//              the hierarchy; right after Awake on the first time
//   Start      once, before its first Update (at the start of the next
//              frame's update phase)
//   FixedUpdate, Update, LateUpdate   each fixed step / frame while running
//   OnDisable  each time it stops running (disabled, deactivated, destroyed);
//              its routines are stopped right after
//   OnDestroy  once, when it is freed at the end of the frame in which it or
//              its object was destroyed (only if it had woken)
//
// Within one object components are called in the order they were added;
// a parent is called before its children.
class Component : public Object {
public:
    ~Component() override;

    GameObject& Owner() const { return *_owner; }
    Transform& OwnerTransform() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Running: enabled and the object active in the hierarchy of a live scene.
    bool IsActiveAndEnabled() const { return _running; }

    // Runs the routine to its first wait at once, then resumes it on later
    // frames. It stops when this component stops running or is destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class ComponentRegistry;

    // Brings the lifecycle in line with the object's state: wakes, enables or
    // disables as needed. Safe to call at any time.
    void Reconcile();
    void Teardown();
    bool CanWake() const;

    GameObject* _owner = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _running = false;
    bool _started = false;
    bool _tornDown = false;
    int _registrySlot = -1;  // index in the engine's list of running components
};

}  // namespace engine
