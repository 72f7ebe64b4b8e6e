#include "engine/core/Engine.h"

#include <thread>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
constexpr std::chrono::milliseconds NETWORK_WAIT{100};
}  // namespace

Engine::Engine(std::unique_ptr<Clock> clock) : _clock(std::move(clock)) {
    if (g_current) Log::Error("A second Engine was created while one is alive");
    g_current = this;
    Time::Reset();
    Application::ClearQuitRequest();
}

Engine::~Engine() {
    // Scenes go first, while everything their OnDisable and OnDestroy reach is alive.
    _scenes.UnloadAll();
    Preferences::SaveShared();
    if (g_current == this) g_current = nullptr;
}

Engine& Engine::Current() { return *g_current; }

bool Engine::Exists() { return g_current != nullptr; }

void Engine::Step() {
    BeginFrame();
    _input.DispatchFrame(_eventSystem);
    PollNetwork();
    _audio.Update(Time::UnscaledDeltaTime());
    RunFixedSteps();
    _components.CallStart();
    _components.CallUpdate();
    _routines.ResumeAfterUpdate();
    _tweens.Update(Time::DeltaTime(), Time::UnscaledDeltaTime());
    _components.CallLateUpdate();
    if (_renderer) _renderer->Render(_scenes);
    _routines.ResumeAtEndOfFrame();
    FreeDestroyed();
    Preferences::SaveShared();
    _scenes.ProcessLoads();
}

void Engine::Run() {
    while (!Application::IsQuitRequested()) Step();
}

void Engine::BeginFrame() {
    const double frameSeconds = _clock->AdvanceFrame();
    Time::BeginFrame(frameSeconds, _clock->Now());
}

void Engine::PollNetwork() {
    // On the virtual clock game time would otherwise run far ahead of a
    // responsive server; waiting a little keeps such runs short and repeatable.
    if (_clock->IsVirtual() && _http.InFlight() > 0) _http.WaitForActivity(NETWORK_WAIT);
    _http.Poll();
}

void Engine::RunFixedSteps() {
    const int steps = Time::TakeFixedSteps();
    if (steps > 0) _components.CallStart();
    for (int i = 0; i < steps; ++i) {
        _components.CallFixedUpdate();
        _routines.ResumeAfterFixedStep();
    }
}

void Engine::AttachRenderer(std::unique_ptr<Renderer> renderer) { _renderer = std::move(renderer); }

void Engine::QueueDestroy(GameObject& object) { _destroyedObjects.emplace_back(object); }

void Engine::QueueDestroy(Component& component) { _destroyedComponents.emplace_back(component); }

void Engine::FreeDestroyed() {
    // OnDestroy may destroy more; those are freed in the same pass.
    while (!_destroyedObjects.empty() || !_destroyedComponents.empty()) {
        auto components = std::move(_destroyedComponents);
        _destroyedComponents.clear();
        for (const auto& component : components) {
            if (component) component->Owner().FreeComponent(*component);
        }
        auto objects = std::move(_destroyedObjects);
        _destroyedObjects.clear();
        for (const auto& object : objects) {
            if (!object) continue;  // freed with a destroyed parent
            object->Teardown();
            object->Detach();
        }
    }
}

void Engine::NoteConstructed(GameObject& object) { _constructed.emplace_back(object); }

void Engine::EndConstruction() {
    if (--_constructionDepth > 0) return;
    auto constructed = std::move(_constructed);
    _constructed.clear();
    // The topmost objects of the batch are those whose parent was already born.
    std::vector<GameObject*> tops;
    for (const auto& object : constructed) {
        if (object && (!object->Parent() || !object->Parent()->_unborn)) tops.push_back(object.Get());
    }
    for (const auto& object : constructed) {
        if (object) object->_unborn = false;
    }
    for (GameObject* top : tops) top->Reconcile();
}

}  // namespace engine
