/*
 * Turns pointer events into a look. The handlers only change the pressed and hovered flags;
 * OnEnable, LateUpdate and OnDisable hand a state to ApplyLook, which writes just the parts that
 * differ from what it applied last. Those remembered values are also what lets it take the old
 * tint and scale out again.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {

// A shown 0.4 under a tint of 0.5 gives back 0.8. A zero tint cannot be divided out, so the
// remembered channel is used.
float Untint(float shown, float tint, float remembered) { return tint > 0 ? shown / tint : remembered; }

}  // namespace

Selectable::State Selectable::CurrentState() const {
    // The order is the priority: disabled hides a press, and a press hides hovering.
    if (!interactable) return State::Disabled;
    if (_pressed) return State::Pressed;
    return _hovered ? State::Highlighted : State::Normal;
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = Owner().GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyLook(CurrentState()); }

void Selectable::LateUpdate() { ApplyLook(CurrentState()); }

void Selectable::OnDisable() {
    // Cleared so that enabling the control again does not start it pressed or highlighted.
    _pressed = false;
    _hovered = false;
    ApplyLook(State::Normal);
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) _pressed = true;
}

// Unconditional, unlike the press, so a control made non-interactable while held does not stay
// pressed.
void Selectable::OnPointerUp(PointerEventData&) { _pressed = false; }

void Selectable::OnPointerEnter(PointerEventData&) { _hovered = true; }

void Selectable::OnPointerExit(PointerEventData&) { _hovered = false; }

float Selectable::ScaleOf(State state) const {
    switch (state) {
        case State::Pressed:
            return pressedScale;
        case State::Highlighted:
            return highlightedScale;
        default:
            return 1;
    }
}

Color Selectable::TintOf(State state) const {
    switch (state) {
        case State::Pressed:
            return colors.pressedColor;
        case State::Highlighted:
            return colors.highlightedColor;
        case State::Disabled:
            return colors.disabledColor;
        case State::Normal:
            break;
    }
    return colors.normalColor;
}

void Selectable::ApplyLook(State state) {
    const Color tint = TintOf(state);
    if (Graphic* graphic = targetGraphic.Get(); graphic && !(tint == _appliedTint)) {
        const Color shown = graphic->color;
        _untinted = {Untint(shown.r, _appliedTint.r, _untinted.r), Untint(shown.g, _appliedTint.g, _untinted.g),
                     Untint(shown.b, _appliedTint.b, _untinted.b), Untint(shown.a, _appliedTint.a, _untinted.a)};
        graphic->color = _untinted * tint;
        _appliedTint = tint;
    }
    const Color light = LightOf(state);
    if (Graphic* graphic = targetGraphic.Get(); graphic && !(light == _appliedLight)) {
        graphic->flash = light;
        _appliedLight = light;
    }
    const float scale = ScaleOf(state);
    if (scale != _appliedScale && _appliedScale != 0) {
        // Multiplying by the ratio keeps a scale set elsewhere: going from 1 to 0.95 multiplies by
        // 0.95, and going back divides by it.
        OwnerTransform().localScale = OwnerTransform().localScale * (scale / _appliedScale);
        _appliedScale = scale;
    }
}

}  // namespace engine
