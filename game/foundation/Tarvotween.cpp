/*
 * Both OnDelayEnd forms go through Schedule, which passes the call to one component created on
 * first use. That component starts a separate routine for each call, which waits and then runs the
 * method. An owner travels as a Ref with a flag and is checked only after the wait.
 */
#include "game/foundation/Tarvotween.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/log/Log.h"
#include "engine/routines/Waits.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace {

// Runs the pending calls as its own routines. It lives in the persistent
// scene, so neither a scene load nor the requester being disabled stops them.
class DelayedCalls final : public engine::Component {
public:
    static DelayedCalls& Current() {
        if (!_current) {
            engine::Scene& persistent = engine::Engine::Current().Scenes().PersistentScene();
            _current = &persistent.CreateObject("[Tarvotween]").AddComponent<DelayedCalls>();
        }
        return *_current;
    }

    void Add(engine::Ref<engine::Component> owner, bool hasOwner, std::function<void()> method, double delay) {
        StartRoutine(Call(std::move(owner), hasOwner, std::move(method), delay));
    }

private:
    // The parameters are taken by value because the routine outlives its caller; references could
    // dangle across the wait.
    engine::Routine Call(engine::Ref<engine::Component> owner, bool hasOwner, std::function<void()> method,
                         double delay) {
        co_await engine::WaitForSecondsRealtime(delay);
        // An empty Ref alone could mean that no owner was given or that the owner is gone. The
        // flag tells them apart, so a call without an owner still runs.
        if (hasOwner && !owner) co_return;
        // Calling an empty std::function would throw.
        if (method) method();
    }

    static inline engine::Ref<DelayedCalls> _current;
};

void Schedule(engine::Ref<engine::Component> owner, bool hasOwner, std::function<void()> method, double delay) {
    if (!engine::Engine::Exists()) {
        engine::Log::Error("Tarvotween.OnDelayEnd: no engine is running; the call is dropped");
        return;
    }
    DelayedCalls::Current().Add(std::move(owner), hasOwner, std::move(method), delay);
}

}  // namespace

void Tarvotween::OnDelayEnd(std::function<void()> method, double delay) {
    Schedule(nullptr, false, std::move(method), delay);
}

void Tarvotween::OnDelayEnd(engine::Component& owner, std::function<void()> method, double delay) {
    Schedule(engine::Ref<engine::Component>(owner), true, std::move(method), delay);
}
