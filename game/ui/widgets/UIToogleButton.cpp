/*
 * Keeps the knob's place and picture in step with the state: set directly on waking, and with a
 * short slide on each change.
 */
#include "game/ui/widgets/UIToogleButton.h"

#include "engine/tween/Tweens.h"

void UIToogleButton::Awake() {
    if (!_point) return;
    _pointImage = _point->GetComponent<engine::Image>();
    _point->transform.localPosition.x = KnobX(_active);
    ShowSprite(_active);
}

void UIToogleButton::SetActive(bool value) {
    if (value == _active) return;
    (value ? onEvent : offEvent).Invoke();
    if (_point) {
        // Ends a slide still under way, so that two quick clicks don't leave two tweens pulling
        // the knob to opposite ends.
        engine::Tweens::KillTweensOf(*_point);
        engine::Tweens::MoveX(*_point, KnobX(value), _timeAction).SetUnscaled();
        ShowSprite(value);
    }
    // Stored last, so Active() still returns the old value inside the event handlers.
    _active = value;
}

void UIToogleButton::OnPointerClick(engine::PointerEventData&) { SetActive(!_active); }

// On a switch 100 wide the knob rests at x = 80 when on and 20 when off.
float UIToogleButton::KnobX(bool on) const { return on ? OwnerTransform().Size().x - _offsetPoint : _offsetPoint; }

void UIToogleButton::ShowSprite(bool on) {
    if (_pointImage) _pointImage->sprite = on ? _enableSprite : _disableSprite;
}
