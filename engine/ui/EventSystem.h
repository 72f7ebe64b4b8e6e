#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/input/InputEvent.h"
#include "engine/math/Vec2.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class GameObject;
class Graphic;

// Routes pointer and keyboard input to the UI. Hit tests run in screen space,
// topmost first (reverse draw order): the first active, enabled, raycast-target
// graphic whose HitTest takes the point and that is inside every masking
// ancestor is hit; a graphic masked out at that point lets the point through.
// Handlers are found up the hierarchy from the hit object (EventHandlers.h).
class EventSystem final : public InputHandler {
public:
    // Canvas pixels a press must travel before it becomes a drag.
    static constexpr float DRAG_THRESHOLD = 10;

    static EventSystem& Current();

    // A click as a bot makes it: down and up at the point, queued on the input
    // path and dispatched in the next frame's input phase like a real click.
    static void ClickAt(Vec2 screenPoint);
    // Clicks the centre of the object's rect on screen, so the hit test decides
    // what is really pressed (a popup over the object takes the click). False,
    // and nothing sent, when the object is not on screen.
    static bool ClickObject(const GameObject& object);
    // The centre of the object's rect in screen space; false when it is
    // inactive or squashed flat.
    static bool ScreenCentre(const GameObject& object, Vec2& centre);

    void Handle(const InputEvent& event) override;
    // Hit-tests where a mouse rests or last moved, once a frame while it is in
    // the window: what opens over it or slides under it is hovered too.
    void EndOfEvents() override;

    // Keys that no selected object took (Escape is the platform's back button).
    Event<Key> onUnhandledKey;

    // The topmost graphic that takes a pointer at that screen point, or nullptr.
    Graphic* Raycast(Vec2 screenPoint) const;

    // The selected object receives typed text; pressing selects.
    GameObject* Selected() const { return _selected.Get(); }
    void SetSelected(GameObject* object);

    const PointerEventData& Pointer() const { return _pointer; }

private:
    void PointerDown(Vec2 position);
    void PointerMove(Vec2 position);
    void PointerUp(Vec2 position);
    // The mouse points at another object (or none): exit the old, enter the new.
    void HoverOver(GameObject* hovered);
    // Moves the pointer; only presses and releases hit-test (moves are many).
    void MoveTo(Vec2 position);
    void HitTestAt(Vec2 position);
    void BeginDrag();
    // Ends the current press; it clicks only when it may and when asked to.
    void Release(bool mayClick);
    void RouteText(const InputEvent& event);

    PointerEventData _pointer;
    bool _pressed = false;
    Ref<GameObject> _selected;
    Ref<GameObject> _hovered;
    std::optional<Vec2> _hoverAt;  // where a mouse in the window points
};

}  // namespace engine
