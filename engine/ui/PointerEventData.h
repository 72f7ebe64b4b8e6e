#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"

namespace engine {

// The one pointer's state as the event system sees it, handed to every
// handler it calls. Positions are screen (canvas) points.
struct PointerEventData {
    Vec2 position;
    Vec2 delta;  // since the previous pointer event
    Vec2 pressPosition;  // where the current press went down
    Ref<GameObject> hit;  // what the press or release hit (the graphic's object)
    Ref<GameObject> pointerPress;  // the object whose handler took the press
    Ref<GameObject> pointerDrag;  // the object that drags with this press
    bool dragging = false;
    bool eligibleForClick = false;
    // A down handler clears this to drag from the first move (sliders).
    bool useDragThreshold = true;
};

}  // namespace engine
