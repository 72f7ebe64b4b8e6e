#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Image.h"
#include "engine/routines/Routine.h"

// A sister card: a picture of the whole reel shown by a vertical fill. It
// grows from one row to the full height while its moving part slides to
// `toMove`, a sparkle riding the picture's lower edge, then the sister
// animates and her wild badge fades in.
class SummerWinterGirl : public engine::Component {
public:
    static constexpr float GROW_SECONDS = 1;
    static constexpr float START_FILL = 0.259f;
    static constexpr float BADGE_SECONDS = 1.2f;
    static constexpr float SETTLE_SECONDS = 2;
    static constexpr const char* TRIGGER = "AnimCard";

    engine::Ref<engine::Image> cardImage;
    // Only the vertical part is used.
    engine::Vec2 toMove;
    engine::Ref<engine::GameObject> cardTransform;
    engine::Ref<engine::ParticleEmitter> particleTransform;
    float fillAmount = 0;
    engine::Ref<engine::GameObject> animator;
    engine::Ref<engine::Image> wild;

    // Grows the card; a card made this frame grows once it runs.
    void AnimCard(std::function<void()> onStart, std::function<void()> onComplete);
    bool Growing() const { return _growing; }

protected:
    void Start() override;

private:
    engine::Routine Grow(std::function<void()> onStart, std::function<void()> onComplete);

    bool _growing = false;
    std::function<void()> _onStart;
    std::function<void()> _onComplete;
};
