#pragma once

#include <string_view>

#include "engine/input/InputEvent.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// What a component can receive from the event system; a component takes the
// events of the interfaces it implements. Pointer events go to the first
// running component up the hierarchy from the object that was hit, so a
// button's label or icon presses the button. Kept together: each is one call.

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& pointer) = 0;
};

// Sent to the object that took the press, wherever the pointer is released.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& pointer) = 0;
};

// Sent when the press is released over the same object that took it, and
// no drag took the press over in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& pointer) = 0;
};

// Dragging starts once the pointer has moved past the drag threshold (or at
// the first move when the press asked for no threshold).
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData&) {}
    virtual void OnDrag(PointerEventData& pointer) = 0;
    virtual void OnEndDrag(PointerEventData&) {}
};

// Sent as a mouse pointer comes over the object (the first running handler
// up from what it hovers) and as it leaves it; a finger never hovers.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& pointer) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& pointer) = 0;
};

// The selected object (the last one pressed that can be selected) receives
// the typed text and editing keys.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
    virtual void OnTextInput(std::string_view) {}
    virtual void OnKey(Key) {}
};

}  // namespace engine
