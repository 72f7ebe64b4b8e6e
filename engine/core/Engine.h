#pragma once

#include <memory>
#include <vector>

#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/math/Vec2.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"

namespace engine {

class Component;
class GameObject;

// The engine: one per process run, reachable through Current(). Step() runs
// one frame, in this order:
//
//   1. time        the clock gives the frame's length; scaled time follows the time scale
//   2. input       window and injected pointer/keyboard events go to the UI's event system
//   3. network     finished HTTP requests are called back; on a virtual clock the
//                  frame first waits up to 100 ms for network activity (PollNetwork)
//   4. audio       mixer fades, music fades and started sounds reach the output (unscaled time)
//   5. fixed steps as many 0.02 s steps as scaled time owes: FixedUpdate, then
//                  routines waiting for a fixed step
//   6. Start       components that began running since the last frame
//   7. Update      every running component
//   8. routines    those waiting for the next frame, a time or a condition
//   9. tweens      every running tween advances, on scaled or unscaled time
//  10. LateUpdate  every running component
//  11. render      the loaded scenes are drawn, when a renderer is attached
//  12. end of frame routines waiting for the end of the frame
//  13. destroy     objects and components destroyed during the frame are freed;
//                  the shared preferences are saved when the frame changed them
//  14. scenes      pending loads are built or activated
class Engine {
public:
    // One logical canvas for layout and drawing.
    static constexpr Vec2 DEFAULT_CANVAS = Renderer::DEFAULT_CANVAS;

    explicit Engine(std::unique_ptr<Clock> clock);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine alive now; exactly one exists while game code runs.
    static Engine& Current();
    static bool Exists();

    void Step();
    // Steps until Application::Quit() is asked for.
    void Run();

    Clock& GetClock() { return *_clock; }
    SceneManager& Scenes() { return _scenes; }
    RoutineScheduler& Routines() { return _routines; }
    ComponentRegistry& Components() { return _components; }
    Resources& GetResources() { return _resources; }
    Input& GetInput() { return _input; }
    EventSystem& GetEventSystem() { return _eventSystem; }
    HttpClient& Http() { return _http; }
    TweenManager& GetTweens() { return _tweens; }
    Audio& GetAudio() { return _audio; }

    // The logical canvas that root objects are laid out on.
    Vec2 CanvasSize() const { return _canvasSize; }
    void SetCanvasSize(Vec2 size) { _canvasSize = size; }

    // Headless tests and tools run without one; the game attaches a window or
    // an off-screen renderer.
    void AttachRenderer(std::unique_ptr<Renderer> renderer);
    Renderer* GetRenderer() { return _renderer.get(); }

    void QueueDestroy(GameObject& object);
    void QueueDestroy(Component& component);

    bool IsConstructing() const { return _constructionDepth > 0; }
    void BeginConstruction() { ++_constructionDepth; }
    void EndConstruction();
    void NoteConstructed(GameObject& object);

private:
    void BeginFrame();
    void PollNetwork();
    void RunFixedSteps();
    void FreeDestroyed();

    std::unique_ptr<Clock> _clock;
    Vec2 _canvasSize = DEFAULT_CANVAS;

    // Outlives the scenes: components may cancel their requests while scenes unload.
    HttpClient _http;
    // Declared before the scenes: scene teardown still reaches them.
    ComponentRegistry _components;
    RoutineScheduler _routines;
    TweenManager _tweens;
    Resources _resources;
    SceneManager _scenes;
    // Input and UI dispatch hold only weak references into the scenes.
    Input _input{[] { Application::Quit(); }};
    EventSystem _eventSystem;
    Audio _audio;

    std::vector<Ref<GameObject>> _destroyedObjects;
    std::vector<Ref<Component>> _destroyedComponents;

    int _constructionDepth = 0;
    std::vector<Ref<GameObject>> _constructed;

    std::unique_ptr<Renderer> _renderer;
};

}  // namespace engine
