#pragma once

#include "engine/events/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A pressable control: onClick is raised when a press is released over the
// button while it is interactable. Presses on its children (label, icon)
// press the button.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& pointer) override;
};

}  // namespace engine
