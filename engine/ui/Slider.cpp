/*
 * Maps a pointer position to a value, and the value to the anchors of fill and handle. Presses,
 * drags and the setters all end in Set, which limits the value, drops it if unchanged, then lays
 * out and notifies.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::Awake() {
    Selectable::Awake();
    Set(_value, false);
    // Needed besides Set, which returns before its own layout when the value is already in range.
    Layout();
}

void Slider::LateUpdate() {
    Selectable::LateUpdate();
    Layout();
}

float Slider::NormalizedValue() const {
    if (maxValue <= minValue) return 0;
    return (_value - minValue) / (maxValue - minValue);
}

void Slider::SetNormalizedValue(float normalized) { SetValue(minValue + (maxValue - minValue) * normalized); }

void Slider::Set(float value, bool notify) {
    // std::clamp requires low <= high, so a reversed range collapses to minValue.
    float clamped = std::clamp(value, minValue, std::max(minValue, maxValue));
    if (wholeNumbers) clamped = std::round(clamped);
    if (clamped == _value) return;
    _value = clamped;
    Layout();
    if (notify) onValueChanged.Invoke(_value);
}

void Slider::Layout() {
    const float t = NormalizedValue();
    if (fillRect) {
        fillRect->transform.anchorMin.x = 0;
        fillRect->transform.anchorMax.x = t;
    }
    if (handleRect) handleRect->transform.anchorMin.x = handleRect->transform.anchorMax.x = t;
}

void Slider::OnPointerDown(PointerEventData& pointer) {
    Selectable::OnPointerDown(pointer);
    if (!IsInteractable()) return;
    pointer.useDragThreshold = false;
    SetFromPointer(pointer.position);
}

void Slider::OnDrag(PointerEventData& pointer) {
    if (IsInteractable()) SetFromPointer(pointer.position);
}

void Slider::SetFromPointer(Vec2 screenPoint) {
    Vec2 local;
    if (!OwnerTransform().WorldToLocal(screenPoint, local)) return;
    const Rect rect = OwnerTransform().LocalRect();
    if (rect.size.x <= 0) return;
    // In a rect starting at -100 and 200 wide, local x 50 gives 0.75. Dragging beyond an end holds
    // that end.
    SetNormalizedValue(std::clamp((local.x - rect.min.x) / rect.size.x, 0.0f, 1.0f));
}

}  // namespace engine
