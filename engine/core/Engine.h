#pragma once

#include <functional>
#include <memory>

namespace engine {

class Audio;
class Clock;
class Component;
class ComponentRegistry;
class ConstructionScope;
class EventSystem;
class GameObject;
class HttpClient;
class Input;
class Renderer;
class Resources;
class RoutineScheduler;
class SceneManager;
class TweenManager;
struct Vec2;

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
    explicit Engine(std::unique_ptr<Clock> clock);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine alive now; exactly one exists while game code runs. Asked
    // for when there is none, it logs the fault and stops the program.
    static Engine& Current();
    static bool Exists();

    void Step();
    // Steps until Application::Quit() is asked for.
    void Run();

    Clock& GetClock();
    SceneManager& Scenes();
    RoutineScheduler& Routines();
    ComponentRegistry& Components();
    Resources& GetResources();
    Input& GetInput();
    EventSystem& GetEventSystem();
    HttpClient& Http();
    // Called in the network phase after the HTTP client's callbacks: answers
    // that come from elsewhere (a recorded run's) arrive at the same point of
    // the frame. None by default.
    void SetNetworkDoor(std::function<void()> deliver);
    TweenManager& GetTweens();
    Audio& GetAudio();

    // The logical canvas that root objects are laid out on (the renderer's default at first).
    Vec2 CanvasSize() const;
    void SetCanvasSize(Vec2 size);

    // Headless tests and tools run without one; the game attaches a window or
    // an off-screen renderer.
    void AttachRenderer(std::unique_ptr<Renderer> renderer);
    Renderer* GetRenderer();

private:
    // Objects are born and destroyed through these two; nothing else may.
    friend class ConstructionScope;
    friend class GameObject;

    struct Parts;

    void QueueDestroy(GameObject& object);
    void QueueDestroy(Component& component);

    bool IsConstructing() const;
    void BeginConstruction();
    void EndConstruction();
    void NoteConstructed(GameObject& object);

    void BeginFrame();
    void PollNetwork();
    void RunFixedSteps();
    void FreeDestroyed();

    std::unique_ptr<Parts> _parts;
};

}  // namespace engine
