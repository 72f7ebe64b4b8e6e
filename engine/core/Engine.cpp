/*
 * Owns the engine's subsystems in one struct and drives them from Step(), which Run() repeats
 * until a quit is requested. BeginFrame() comes first because later phases read the frame's time
 * from Time. Destroyed objects wait in queues that FreeDestroyed() empties late in the frame, and
 * objects built inside a construction scope are held back until EndConstruction() wakes them as a
 * batch. The static pointer behind Current() stays set while the destructor unloads the scenes, so
 * lifecycle calls can still use it.
 */
#include "engine/core/Engine.h"

#include <chrono>
#include <cstdlib>
#include <vector>

#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "engine/core/ProcessMemory.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/math/Vec2.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
constexpr std::chrono::milliseconds NETWORK_WAIT{100};
}  // namespace

// The engine's parts, in the order they are made; they are destroyed in the
// reverse order.
struct Engine::Parts {
    explicit Parts(std::unique_ptr<Clock> clock) : clock(std::move(clock)) {}

    std::unique_ptr<Clock> clock;
    Vec2 canvasSize = Renderer::DEFAULT_CANVAS;

    // Outlives the scenes: components may cancel their requests while scenes unload.
    HttpClient http;
    std::function<void()> networkDoor;
    // Made before the scenes: scene teardown still reaches them.
    ComponentRegistry components;
    RoutineScheduler routines;
    TweenManager tweens;
    Resources resources;
    SceneManager scenes;
    // Input and UI dispatch hold only weak references into the scenes.
    Input input{[] { Application::Quit(); }};
    EventSystem eventSystem;
    Audio audio;

    // Weak references: an entry whose object was already freed, with its parent or through a
    // second entry for it, reads as null and is skipped.
    std::vector<Ref<GameObject>> destroyedObjects;
    std::vector<Ref<Component>> destroyedComponents;

    int constructionDepth = 0;
    std::vector<Ref<GameObject>> constructed;

    std::unique_ptr<Renderer> renderer;
};

Engine::Engine(std::unique_ptr<Clock> clock) : _parts(std::make_unique<Parts>(std::move(clock))) {
    if (g_current) Log::Error("A second Engine was created while one is alive");
    g_current = this;
    ProcessMemory::MapLargeBlocksApart();
    Time::Reset();
    // A quit request left from an earlier engine would make Run() return before its first Step().
    Application::ClearQuitRequest();
}

Engine::~Engine() {
    // Scenes go first, while everything their OnDisable and OnDestroy reach is alive.
    _parts->scenes.UnloadAll();
    // Comes after the unload so that preferences written by OnDisable and OnDestroy are saved too.
    Preferences::SaveShared();
    // The parts are destroyed after this body, so their destructors must not call Current(), which
    // aborts when the pointer is null.
    if (g_current == this) g_current = nullptr;
}

Engine& Engine::Current() {
    if (!g_current) {
        Log::Error("Engine::Current() was called while no engine exists");
        std::abort();
    }
    return *g_current;
}

bool Engine::Exists() { return g_current != nullptr; }

Clock& Engine::GetClock() { return *_parts->clock; }
SceneManager& Engine::Scenes() { return _parts->scenes; }
RoutineScheduler& Engine::Routines() { return _parts->routines; }
ComponentRegistry& Engine::Components() { return _parts->components; }
Resources& Engine::GetResources() { return _parts->resources; }
Input& Engine::GetInput() { return _parts->input; }
EventSystem& Engine::GetEventSystem() { return _parts->eventSystem; }
HttpClient& Engine::Http() { return _parts->http; }

void Engine::SetNetworkDoor(std::function<void()> deliver) { _parts->networkDoor = std::move(deliver); }
TweenManager& Engine::GetTweens() { return _parts->tweens; }
Audio& Engine::GetAudio() { return _parts->audio; }

Vec2 Engine::CanvasSize() const { return _parts->canvasSize; }
void Engine::SetCanvasSize(Vec2 size) { _parts->canvasSize = size; }

Renderer* Engine::GetRenderer() { return _parts->renderer.get(); }

void Engine::Step() {
    BeginFrame();
    _parts->input.DispatchFrame(_parts->eventSystem);
    PollNetwork();
    _parts->audio.Update(Time::UnscaledDeltaTime());
    RunFixedSteps();
    _parts->components.CallStart();
    _parts->components.CallUpdate();
    _parts->routines.ResumeAfterUpdate();
    _parts->tweens.Update(Time::DeltaTime(), Time::UnscaledDeltaTime());
    _parts->components.CallLateUpdate();
    if (_parts->renderer) _parts->renderer->Render(_parts->scenes);
    _parts->routines.ResumeAtEndOfFrame();
    FreeDestroyed();
    // Follows FreeDestroyed() so that what OnDestroy writes is saved in the same frame.
    Preferences::SaveShared();
    _parts->scenes.ProcessLoads();
}

void Engine::Run() {
    while (!Application::IsQuitRequested()) Step();
}

void Engine::BeginFrame() {
    // A statement of its own because two arguments of one call may be evaluated in either order,
    // and Now() could then give the time before the advance.
    const double frameSeconds = _parts->clock->AdvanceFrame();
    Time::BeginFrame(frameSeconds, _parts->clock->Now());
}

void Engine::PollNetwork() {
    // On the virtual clock game time would otherwise run far ahead of a
    // responsive server; waiting a little keeps such runs short and repeatable.
    if (_parts->clock->IsVirtual() && _parts->http.InFlight() > 0) _parts->http.WaitForActivity(NETWORK_WAIT);
    _parts->http.Poll();
    if (_parts->networkDoor) Guarded("Network", [this] { _parts->networkDoor(); });
}

void Engine::RunFixedSteps() {
    const int steps = Time::TakeFixedSteps();
    // Start has to precede a component's first FixedUpdate; when no step is owed, the call in
    // Step() does it. With two steps the order is Start, FixedUpdate, routines, FixedUpdate,
    // routines.
    if (steps > 0) _parts->components.CallStart();
    for (int i = 0; i < steps; ++i) {
        _parts->components.CallFixedUpdate();
        _parts->routines.ResumeAfterFixedStep();
    }
}

void Engine::AttachRenderer(std::unique_ptr<Renderer> renderer) { _parts->renderer = std::move(renderer); }

void Engine::QueueDestroy(GameObject& object) { _parts->destroyedObjects.emplace_back(object); }

void Engine::QueueDestroy(Component& component) { _parts->destroyedComponents.emplace_back(component); }

void Engine::FreeDestroyed() {
    // OnDestroy may destroy more; those are freed in the same pass.
    while (!_parts->destroyedObjects.empty() || !_parts->destroyedComponents.empty()) {
        // Moved out because OnDestroy can queue more during the loop, and growing the vector being
        // walked would invalidate its iterators. New entries wait for the next turn of the outer
        // loop.
        auto components = std::move(_parts->destroyedComponents);
        _parts->destroyedComponents.clear();
        for (const auto& component : components) {
            if (component) component->Owner().FreeComponent(*component);
        }
        auto objects = std::move(_parts->destroyedObjects);
        _parts->destroyedObjects.clear();
        for (const auto& object : objects) {
            if (!object) continue;  // freed with a destroyed parent
            object->Teardown();
            // Detach() returns the owning pointer, and dropping it here frees the object with its
            // children, so Teardown() must come first.
            object->Detach();
        }
    }
}

bool Engine::IsConstructing() const { return _parts->constructionDepth > 0; }

void Engine::BeginConstruction() { ++_parts->constructionDepth; }

void Engine::NoteConstructed(GameObject& object) { _parts->constructed.emplace_back(object); }

void Engine::EndConstruction() {
    // Only the outermost scope goes on: with two nested scopes the inner end takes the depth from
    // 2 to 1 and returns.
    if (--_parts->constructionDepth > 0) return;
    // Emptied before Reconcile() below, whose Awake calls may open a new scope that needs a list
    // of its own.
    auto constructed = std::move(_parts->constructed);
    _parts->constructed.clear();
    // The topmost objects of the batch are those whose parent was already born.
    std::vector<GameObject*> tops;
    // Needs the unborn flags still set. For a new root with one new child, the child's parent is
    // unborn, so only the root is a top; with the flags cleared first, both would be.
    for (const auto& object : constructed) {
        if (object && (!object->Parent() || !object->Parent()->_unborn)) tops.push_back(object.Get());
    }
    // The whole batch is born before the first Reconcile(), so an Awake never meets a sibling or
    // child that is still unborn.
    for (const auto& object : constructed) {
        if (object) object->_unborn = false;
    }
    for (GameObject* top : tops) top->Reconcile();
}

}  // namespace engine
