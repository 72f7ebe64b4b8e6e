#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventHandlers.h"

// An on/off switch with a knob that slides to the right end (on) or the left
// end (off) and changes its picture. A click flips it; setting it to the
// value it has does nothing. The knob slides on unscaled time, so the switch
// works while a window pauses the game.
class UIToogleButton : public engine::Component, public engine::IPointerClickHandler {
public:
    bool _active = false;  // the state it is made with; read it through Active()
    std::shared_ptr<const engine::Sprite> _enableSprite;
    std::shared_ptr<const engine::Sprite> _disableSprite;
    engine::Ref<engine::GameObject> _point;  // the knob
    float _timeAction = 0.1f;
    float _offsetPoint = 20;
    engine::Event<> onEvent;
    engine::Event<> offEvent;

    bool Active() const { return _active; }
    // Raises the matching event first, then slides the knob.
    void SetActive(bool value);

    void OnPointerClick(engine::PointerEventData& pointer) override;

protected:
    void Awake() override;

private:
    float KnobX(bool on) const;
    void ShowSprite(bool on);

    engine::Ref<engine::Image> _pointImage;
};
