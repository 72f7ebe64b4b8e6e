/*
 * Gathers SDL window events and injected events into one queue and hands them to a handler once
 * per frame. DispatchFrame polls SDL when video is up, takes the whole queue, lets the door alter
 * it, then updates the pointer state and calls the handler event by event. SDL events are first
 * translated into canvas-space InputEvents, and those with no counterpart are dropped. A quit
 * request bypasses the queue and calls its callback during polling.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Guarded.h"
#include "engine/input/Letterbox.h"

namespace engine {

namespace {

bool WindowSystemUp() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

// With a logical size on the window's renderer SDL has already moved pointer
// coordinates onto the canvas; otherwise the canvas is letter-boxed by us.
Vec2 ToCanvas(Uint32 windowId, int x, int y) {
    const Vec2 point{static_cast<float>(x), static_cast<float>(y)};
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    if (!window) return point;
    if (SDL_Renderer* renderer = SDL_GetRenderer(window)) {
        int logicalW = 0, logicalH = 0;
        SDL_RenderGetLogicalSize(renderer, &logicalW, &logicalH);
        // A logical width of 0 means the renderer has no logical size set, so the point is still
        // in window coordinates and needs the mapping below.
        if (logicalW > 0) return point;
    }
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    const Letterbox box{{static_cast<float>(w), static_cast<float>(h)}, Engine::Current().CanvasSize()};
    return box.WindowToCanvas(point);
}

std::optional<Key> EditingKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:  // a phone's back button
            return Key::Escape;
        default:
            return std::nullopt;
    }
}

// None means the event is dropped. Printable characters arrive as SDL_TEXTINPUT, so key presses
// matter only for the editing keys. SDL repeats SDL_KEYDOWN while a key is held and repeats are
// not filtered, so a held Backspace yields a run of events.
std::optional<InputEvent> Translate(const SDL_Event& event) {
    using Kind = InputEvent::Kind;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            const Kind kind = event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp;
            return InputEvent::Pointer(kind, ToCanvas(event.button.windowID, event.button.x, event.button.y));
        }
        case SDL_MOUSEMOTION: {
            const Vec2 at = ToCanvas(event.motion.windowID, event.motion.x, event.motion.y);
            // A touch arrives as the mouse too, marked; only a real mouse hovers.
            if (event.motion.which == SDL_TOUCH_MOUSEID) return InputEvent::Pointer(Kind::PointerMove, at);
            return InputEvent::Hover(at);
        }
        case SDL_WINDOWEVENT:
            if (event.window.event != SDL_WINDOWEVENT_LEAVE) return std::nullopt;
            // The position is a placeholder; Track ignores it for this kind.
            return InputEvent::Pointer(Kind::PointerLeave, {});
        case SDL_TEXTINPUT:
            // The text is copied into the InputEvent's own string, because the next poll
            // overwrites the SDL event's buffer.
            return InputEvent::TextEntered(event.text.text);
        case SDL_KEYDOWN:
            if (auto key = EditingKey(event.key.keysym.sym)) return InputEvent::KeyPressed(*key);
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace

Input::Input(std::function<void()> onQuitRequest) : _onQuitRequest(std::move(onQuitRequest)) {}

Input& Input::Current() { return Engine::Current().GetInput(); }

void Input::InjectPointerDown(Vec2 canvasPoint) {
    Current().Enqueue(InputEvent::Pointer(InputEvent::Kind::PointerDown, canvasPoint));
}

void Input::InjectPointerMove(Vec2 canvasPoint) {
    Current().Enqueue(InputEvent::Pointer(InputEvent::Kind::PointerMove, canvasPoint));
}

void Input::InjectHover(Vec2 canvasPoint) { Current().Enqueue(InputEvent::Hover(canvasPoint)); }

void Input::InjectPointerUp(Vec2 canvasPoint) {
    Current().Enqueue(InputEvent::Pointer(InputEvent::Kind::PointerUp, canvasPoint));
}

void Input::InjectText(std::string utf8) { Current().Enqueue(InputEvent::TextEntered(std::move(utf8))); }

void Input::InjectKey(Key key) { Current().Enqueue(InputEvent::KeyPressed(key)); }

void Input::Enqueue(InputEvent event) { _queue.push_back(std::move(event)); }

void Input::DispatchFrame(InputHandler& handler) {
    // Polling appends to the queue, so events injected since the last frame go ahead of the
    // window's.
    if (WindowSystemUp()) PollWindowEvents();
    // The loop walks a local vector, so a handler that enqueues cannot reallocate the one being
    // iterated. The clear is needed because a moved-from vector has unspecified contents.
    std::vector<InputEvent> events = std::move(_queue);
    _queue.clear();
    // The door runs before Track, so the pointer state follows the events it leaves in the list,
    // not those it replaced.
    if (_door) _door->Pass(events);
    for (const InputEvent& event : events) {
        // Tracking comes first, so the handler already sees this event's pointer state, and a
        // throwing handler cannot leave that state behind.
        Track(event);
        // A failing click handler loses its own event, not the rest of the frame's.
        Guarded("Input", [&] { handler.Handle(event); });
    }
    // Runs on frames without events too.
    Guarded("Input", [&] { handler.EndOfEvents(); });
}

void Input::PollWindowEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            // An empty std::function would throw when called, hence the test.
            if (_onQuitRequest) _onQuitRequest();
            continue;
        }
        if (auto translated = Translate(event)) Enqueue(std::move(*translated));
    }
}

void Input::Track(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::PointerDown:
            _pointerDown = true;
            break;
        case InputEvent::Kind::PointerUp:
            _pointerDown = false;
            break;
        default:
            break;
    }
    // Hovers have the kind PointerMove and so update the position as well. The other kinds carry a
    // default position that would overwrite the last real one.
    if (event.kind == InputEvent::Kind::PointerDown || event.kind == InputEvent::Kind::PointerMove ||
        event.kind == InputEvent::Kind::PointerUp)
        _pointerPosition = event.position;
}

void Input::StartTextInput() {
    // The flag is set even without a window system, so headless runs can still query
    // IsTextInputActive.
    _textInputActive = true;
    if (WindowSystemUp()) SDL_StartTextInput();
}

void Input::StopTextInput() {
    _textInputActive = false;
    if (WindowSystemUp()) SDL_StopTextInput();
}

}  // namespace engine
