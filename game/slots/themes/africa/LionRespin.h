#pragma once

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleEmitter.h"
#include "game/slots/core/RespinLogic.h"

// The lion respin: the lion and the lioness cards appear on the reels and walk
// towards the centre reel, one step per respin; where they meet the wild
// plays, and when the respins end the fake wild stays on the centre position
// until the next spin.
class LionRespin : public RespinLogic {
public:
    static constexpr float FADE_PARTICLES_SECONDS = 2;
    static constexpr float FADE_END_SECONDS = 1;

    engine::Ref<engine::GameObject> Lion;
    engine::Ref<engine::GameObject> Liones;
    // The horizontal place of each reel column of the standard and the free-spin set.
    std::array<float, 5> standardReels{};
    std::array<float, 5> freespinReels{};
    float animDuration = 1;
    engine::Ref<engine::GameObject> wild;
    engine::Ref<engine::ParticleEmitter> particles;
    int lionMovePos = 0;
    int lionesMovePos = 0;

    void Show() override;
    void Hide() override;
    void MoveStep() override;
    void InstaHide() override;
    // No card move, meeting or fade-out under way.
    bool AtRest() const override { return !Walking(); }
    bool Walking() const;
    bool IsFakeWildFading() const { return _isFakeWildFading; }

private:
    float AnchorX(int reel) const;
    void Move(engine::GameObject& card, int reel, bool last);
    void ShowCards(bool shown);
    engine::Routine FadeOut();
    engine::Routine Meet();

    bool _isFakeWildFading = false;
    int _moving = 0;
};
