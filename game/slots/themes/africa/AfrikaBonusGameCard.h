#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"

class LionBonusGame;

// One card of the card game, turned once by a tap.
class AfrikaBonusGameCard : public engine::Button {
public:
    engine::Ref<engine::Image> sprite;
    engine::Ref<engine::Text> cardText;
    // The face-down back, hidden once the card has turned.
    engine::Ref<engine::GameObject> back;
    engine::Ref<LionBonusGame> bonusGame;
    bool rotated = false;

    void OnPointerClick(engine::PointerEventData& pointer) override;

private:
    engine::Routine Turn(float duration);
};
