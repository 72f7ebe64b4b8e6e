#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/render/Graphic.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

// Base of the controls a player presses: the interactable flag and the looks
// of the normal, highlighted (a mouse over it), pressed and disabled states,
// shown as a tint multiplied into the target graphic's colour, a light laid
// over it (Graphic::flash) and, optionally, a scale of the owner. The look follows the state once per frame
// (LateUpdate). Colour or scale set by other code (a fade, a tween) survive a state change: the previous tint is
// divided out before the next is applied.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable = true;
    Ref<Graphic> targetGraphic;  // the owner's own graphic when left empty
    ColorBlock colors;
    float pressedScale = 1;  // e.g. 0.95: the owner shrinks a little while held
    float highlightedScale = 1;  // e.g. 1.03: the owner grows a little under a mouse

    // Interactable and running.
    bool IsInteractable() const { return interactable && IsActiveAndEnabled(); }
    bool IsPressed() const { return _pressed; }
    bool IsHovered() const { return _hovered; }
    State CurrentState() const;

    void OnPointerDown(PointerEventData& pointer) override;
    void OnPointerUp(PointerEventData& pointer) override;
    void OnPointerEnter(PointerEventData& pointer) override;
    void OnPointerExit(PointerEventData& pointer) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

    void ApplyLook(State state);

private:
    Color TintOf(State state) const;
    float ScaleOf(State state) const;
    Color LightOf(State state) const { return state == State::Highlighted ? colors.highlightedLight : Color::Clear(); }

    bool _pressed = false;
    bool _hovered = false;
    Color _appliedTint = Color::White();
    Color _appliedLight = Color::Clear();
    float _appliedScale = 1;
    Color _untinted = Color::White();  // for channels a zero tint wiped out
};

}  // namespace engine
