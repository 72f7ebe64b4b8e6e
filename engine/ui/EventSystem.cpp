/*
 * Turns queued input events into calls on UI components: a hit test finds the topmost graphic, and
 * a walk up its parents finds the object whose component handles that kind of event. One
 * PointerEventData is shared by the whole press, from PointerDown through moves and a possible
 * drag to Release, which clears it for the next. Hovering is separate: moves only record where the
 * mouse is, and EndOfEvents does the hit test once. Text and keys skip hit testing and go to the
 * selected object, which each press chooses anew.
 */
#include "engine/ui/EventSystem.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Graphic.h"
#include "engine/render/Mask.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

namespace {

// Takes the first running component in component order, so when two on one object handle the same
// event only the earlier one gets it. A null object gives null, which lets callers pass an empty
// reference straight in.
template <typename Handler>
Handler* HandlerOn(GameObject* object) {
    if (!object) return nullptr;
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
        Component& component = object->ComponentAt(i);
        if (!component.IsActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<Handler*>(&component)) return handler;
    }
    return nullptr;
}

// The nearest object, from this one up, with a running handler of that kind.
template <typename Handler>
GameObject* HandlerObjectAbove(GameObject* object) {
    for (; object; object = object->Parent()) {
        if (HandlerOn<Handler>(object)) return object;
    }
    return nullptr;
}

// Starts at the parent, so a mask never clips the graphic on its own object. Each enabled mask
// further up must contain the point; one miss is enough to refuse it.
bool InsideMasks(const GameObject& object, Vec2 screenPoint) {
    for (GameObject* ancestor = object.Parent(); ancestor; ancestor = ancestor->Parent()) {
        const Mask* mask = ancestor->GetComponent<Mask>();
        if (mask && mask->IsActiveAndEnabled() && !mask->Contains(screenPoint)) return false;
    }
    return true;
}

Graphic* HitGraphicOn(GameObject& object, Vec2 screenPoint) {
    // Walks from the last component to the first. The test-then-decrement form suits an unsigned
    // index: with 2 components it visits 1, then 0, and with none it stops at once.
    for (std::size_t i = object.ComponentCount(); i-- > 0;) {
        auto* graphic = dynamic_cast<Graphic*>(&object.ComponentAt(i));
        if (!graphic || !graphic->raycastTarget || !graphic->IsActiveAndEnabled()) continue;
        Vec2 local;
        if (!object.transform.WorldToLocal(screenPoint, local)) continue;
        if (graphic->HitTest(local)) return graphic;
    }
    return nullptr;
}

}  // namespace

EventSystem& EventSystem::Current() { return Engine::Current().GetEventSystem(); }

void EventSystem::ClickAt(Vec2 screenPoint) {
    Input::InjectPointerDown(screenPoint);
    Input::InjectPointerUp(screenPoint);
}

bool EventSystem::ClickObject(const GameObject& object) {
    Vec2 centre;
    if (!ScreenCentre(object, centre)) return false;
    ClickAt(centre);
    return true;
}

bool EventSystem::ScreenCentre(const GameObject& object, Vec2& centre) {
    if (!object.ActiveInHierarchy()) return false;
    const Affine world = object.transform.WorldMatrix();
    Affine unused;
    // The inverse itself is not needed; asking for it tells whether the matrix is flat. A scale of
    // 0 on one axis has no inverse, so the call fails and centre is left as it was.
    if (!world.Invert(unused)) return false;
    centre = world.Apply(object.transform.LocalRect().Center());
    return true;
}

Graphic* EventSystem::Raycast(Vec2 screenPoint) const {
    // The draw order is collected again for each hit test, so the result follows the current
    // scenes, at a cost that makes this unsuited to every pointer move.
    const std::vector<GameObject*> ordered = CollectDrawOrder(Engine::Current().Scenes());
    for (auto it = ordered.rbegin(); it != ordered.rend(); ++it) {
        Graphic* graphic = HitGraphicOn(**it, screenPoint);
        if (graphic && InsideMasks(**it, screenPoint)) return graphic;
    }
    return nullptr;
}

void EventSystem::Handle(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::PointerDown:
            PointerDown(event.position);
            break;
        case InputEvent::Kind::PointerMove:
            PointerMove(event.position);
            // Only a hovering pointer sets this; a finger's moves leave it alone, so they never
            // cause a hover.
            if (event.hovers) _hoverAt = event.position;
            break;
        case InputEvent::Kind::PointerLeave:
            // Forgetting the position keeps EndOfEvents from hovering something again after the
            // mouse has left.
            _hoverAt.reset();
            HoverOver(nullptr);
            break;
        case InputEvent::Kind::PointerUp:
            PointerUp(event.position);
            break;
        case InputEvent::Kind::Text:
        case InputEvent::Kind::Key:
            RouteText(event);
            break;
    }
}

void EventSystem::EndOfEvents() {
    if (!_hoverAt) return;
    Graphic* hit = Raycast(*_hoverAt);
    // The hovered object is found by its enter handler, so a component that implements only
    // IPointerExitHandler does not become hovered by itself.
    HoverOver(HandlerObjectAbove<IPointerEnterHandler>(hit ? &hit->Owner() : nullptr));
}

void EventSystem::HoverOver(GameObject* hovered) {
    // EndOfEvents calls this repeatedly while the mouse rests, so an unchanged object must return
    // here or it would be entered again each time.
    if (_hovered.Get() == hovered) return;
    if (auto* exit = HandlerOn<IPointerExitHandler>(_hovered.Get())) exit->OnPointerExit(_pointer);
    _hovered = hovered;
    if (auto* enter = HandlerOn<IPointerEnterHandler>(hovered)) enter->OnPointerEnter(_pointer);
}

void EventSystem::MoveTo(Vec2 position) {
    // The delta needs the old position, so it is taken before the position is overwritten: from
    // (10, 10) to (13, 14) it is (3, 4).
    _pointer.delta = position - _pointer.position;
    _pointer.position = position;
}

void EventSystem::HitTestAt(Vec2 position) {
    MoveTo(position);
    Graphic* hit = Raycast(position);
    _pointer.hit = hit ? &hit->Owner() : nullptr;
}

void EventSystem::PointerDown(Vec2 position) {
    if (_pressed) Release(false);  // a second down without an up: the first press is lost
    HitTestAt(position);
    _pressed = true;
    _pointer.pressPosition = position;
    // The press state is reset before any handler runs, so a handler's OnPointerDown can still
    // change it, for instance by turning useDragThreshold off.
    _pointer.dragging = false;
    _pointer.eligibleForClick = true;
    _pointer.useDragThreshold = true;

    GameObject* hit = _pointer.hit.Get();
    // Selection changes before the press is delivered, so a text field being edited ends its edit
    // first. Pressing where nothing can be selected passes null and deselects.
    SetSelected(HandlerObjectAbove<ISelectHandler>(hit));
    _pointer.pointerDrag = HandlerObjectAbove<IDragHandler>(hit);
    if (GameObject* down = HandlerObjectAbove<IPointerDownHandler>(hit)) {
        _pointer.pointerPress = down;
        HandlerOn<IPointerDownHandler>(down)->OnPointerDown(_pointer);
    } else {
        // A click handler is looked for only when nothing up the hierarchy takes the down. It
        // becomes the pressed object without receiving a call yet.
        _pointer.pointerPress = HandlerObjectAbove<IPointerClickHandler>(hit);
    }
}

void EventSystem::PointerMove(Vec2 position) {
    MoveTo(position);
    if (!_pressed || !_pointer.pointerDrag) return;
    if (!_pointer.dragging) {
        // Straight distance from the press point, not the path travelled. A press at (100, 100)
        // moved to (106, 108) is exactly 10 away and starts the drag; that same move then also
        // sends OnDrag.
        const float moved = (position - _pointer.pressPosition).Length();
        if (_pointer.useDragThreshold && moved < DRAG_THRESHOLD) return;
        BeginDrag();
    }
    if (auto* drag = HandlerOn<IDragHandler>(_pointer.pointerDrag.Get())) drag->OnDrag(_pointer);
}

void EventSystem::BeginDrag() {
    _pointer.dragging = true;
    // A drag that another object takes over (a scroll view under a button)
    // cancels the press: the button is released without a click.
    if (_pointer.pointerPress != _pointer.pointerDrag) {
        if (auto* up = HandlerOn<IPointerUpHandler>(_pointer.pointerPress.Get())) up->OnPointerUp(_pointer);
        _pointer.pointerPress = nullptr;
        _pointer.eligibleForClick = false;
    }
    if (auto* drag = HandlerOn<IDragHandler>(_pointer.pointerDrag.Get())) drag->OnBeginDrag(_pointer);
}

void EventSystem::PointerUp(Vec2 position) {
    if (!_pressed) return;
    // Moves do not update the hit object, so it is found again here for Release to compare with
    // the pressed one.
    HitTestAt(position);
    Release(true);
}

// Handlers are called in the order up, click, end of drag, and the shared pointer data is cleared
// only afterwards so that each can still read it. With mayClick false the pressed object gets its
// up but no click.
void EventSystem::Release(bool mayClick) {
    _pressed = false;
    GameObject* press = _pointer.pointerPress.Get();
    if (auto* up = HandlerOn<IPointerUpHandler>(press)) up->OnPointerUp(_pointer);
    // Compares handler objects, not the graphics hit, so pressing a button's icon and releasing
    // over its label still clicks the button.
    const bool releasedOverPress = HandlerObjectAbove<IPointerClickHandler>(_pointer.hit.Get()) == press;
    if (mayClick && press && _pointer.eligibleForClick && releasedOverPress) {
        if (auto* click = HandlerOn<IPointerClickHandler>(press)) click->OnPointerClick(_pointer);
    }
    if (_pointer.dragging) {
        if (auto* drag = HandlerOn<IDragHandler>(_pointer.pointerDrag.Get())) drag->OnEndDrag(_pointer);
    }
    _pointer.pointerPress = nullptr;
    _pointer.pointerDrag = nullptr;
    _pointer.dragging = false;
    _pointer.eligibleForClick = false;
}

void EventSystem::SetSelected(GameObject* object) {
    if (_selected == object) return;
    GameObject* previous = _selected.Get();
    // Stored before either handler is called, so a handler that asks for the selection, or clears
    // it again, sees the new state.
    _selected = object;
    if (auto* handler = HandlerOn<ISelectHandler>(previous)) handler->OnDeselect();
    if (auto* handler = HandlerOn<ISelectHandler>(object)) handler->OnSelect();
}

void EventSystem::RouteText(const InputEvent& event) {
    auto* handler = HandlerOn<ISelectHandler>(_selected.Get());
    if (!handler) {
        // Only keys are passed on when nobody is selected; text is dropped. A selected handler
        // receives the key even if it ignores it, and onUnhandledKey then stays silent.
        if (event.kind == InputEvent::Kind::Key) onUnhandledKey.Invoke(event.key);
        return;
    }
    if (event.kind == InputEvent::Kind::Text) {
        handler->OnTextInput(event.text);
    } else {
        handler->OnKey(event.key);
    }
}

}  // namespace engine
