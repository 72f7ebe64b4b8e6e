#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"
#include "engine/particles/ParticleEmitter.h"
#include "game/slots/core/Slots.h"
#include "game/slots/themes/heaven_and_hell/WildSpread.h"

// The Heaven and Hell machine: a standard and a free-spin set without
// respins, the tall characters drawn over runs of rows, and in free spins the
// wild spread from the centre reel before the win lines show.
class SlotsHeavenAndHell : public Slots {
public:
    // Make the burst on an icon that turns wild and the trail from the
    // centre wild, under `wildEffects`; the machine destroys them after.
    using Effect = std::function<engine::ParticleEmitter&(engine::GameObject& parent)>;
    Effect wildChangeParticles;
    Effect wildTraceParticles;
    engine::Ref<engine::GameObject> wildEffects;

    bool NeedShowFreespin() const override;
    // A wild spread pass runs; the win lines wait for it.
    bool WaitingForWildChange() const { return _waitingForWildChangeComplete; }

protected:
    engine::Routine InitSpin() override;
    void OnUpdateReel(int indexReel) override;
    engine::Routine FinishSpinCoroutine() override;
    bool FeaturesAtRest() const override { return _passes == 0; }

private:
    // The tall pictures of reel `indexReel` of both sets.
    void CheckMultIcons(int indexReel);
    engine::Routine CheckWildMultiplyMechanic();
    engine::Routine ShowNewWilds(std::vector<WildSpread::Cell> cells, engine::Vec2 traceStartPos);
    engine::Routine ChangeOneWild(WildSpread::Cell cell, engine::Vec2 from);
    engine::GameObject* FreespinIcon(WildSpread::Cell cell) const;

    bool _waitingForWildChangeComplete = false;
    int _passes = 0;
};
