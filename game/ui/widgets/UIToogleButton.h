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
    // Made in state `active` with the knob `point`, which shows `enableSprite`
    // while on and `disableSprite` while off.
    UIToogleButton(bool active, engine::Ref<engine::GameObject> point,
                   std::shared_ptr<const engine::Sprite> enableSprite,
                   std::shared_ptr<const engine::Sprite> disableSprite)
        : _active(active),
          _enableSprite(std::move(enableSprite)),
          _disableSprite(std::move(disableSprite)),
          _point(std::move(point)) {}

    engine::Event<> onEvent;
    engine::Event<> offEvent;

    bool Active() const { return _active; }
    // Raises the matching event first, then slides the knob.
    void SetActive(bool value);

    void OnPointerClick(engine::PointerEventData& pointer) override;

protected:
    void Awake() override;

private:
    static constexpr float _timeAction = 0.1f;  // seconds a slide takes
    static constexpr float _offsetPoint = 20;  // the knob's distance from either end

    float KnobX(bool on) const;
    void ShowSprite(bool on);

    bool _active;
    std::shared_ptr<const engine::Sprite> _enableSprite;
    std::shared_ptr<const engine::Sprite> _disableSprite;
    engine::Ref<engine::GameObject> _point;
    engine::Ref<engine::Image> _pointImage;
};
