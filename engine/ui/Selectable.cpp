#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {

float Untint(float shown, float tint, float remembered) { return tint > 0 ? shown / tint : remembered; }

}  // namespace

Selectable::State Selectable::CurrentState() const {
    if (!interactable) return State::Disabled;
    return _pressed ? State::Pressed : State::Normal;
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = Owner().GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyLook(CurrentState()); }

void Selectable::LateUpdate() { ApplyLook(CurrentState()); }

void Selectable::OnDisable() {
    _pressed = false;
    ApplyLook(State::Normal);
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) _pressed = true;
}

void Selectable::OnPointerUp(PointerEventData&) { _pressed = false; }

Color Selectable::TintOf(State state) const {
    switch (state) {
        case State::Pressed:
            return colors.pressedColor;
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
    const float scale = ScaleOf(state);
    if (scale != _appliedScale && _appliedScale != 0) {
        OwnerTransform().localScale = OwnerTransform().localScale * (scale / _appliedScale);
        _appliedScale = scale;
    }
}

}  // namespace engine
