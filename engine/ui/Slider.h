#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A value between minValue and maxValue, set by pressing or dragging along the
// slider's rect, left (min) to right (max). The fill grows from the left edge
// to the value (its right anchor follows the value) and the handle sits at it.
class Slider : public Selectable, public IDragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Event<float> onValueChanged;
    Ref<GameObject> fillRect;
    Ref<GameObject> handleRect;

    float Value() const { return _value; }
    // Clamped to the range (and rounded with wholeNumbers); raises
    // onValueChanged when the value changes.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    void OnPointerDown(PointerEventData& pointer) override;
    void OnDrag(PointerEventData& pointer) override;

protected:
    void Awake() override;
    // The fill and handle follow the value also when set up after Awake.
    void LateUpdate() override;

private:
    void Set(float value, bool notify);
    void SetFromPointer(Vec2 screenPoint);
    void Layout();

    float _value = 0;
};

}  // namespace engine
