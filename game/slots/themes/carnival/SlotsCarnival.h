#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"
#include "engine/particles/ParticleEmitter.h"
#include "game/slots/core/Slots.h"

// The Carnival machine: four rows, a standard and a free-spin reel set, no
// respins. Runs of the characters 1 and 2 on a reel are drawn as one tall
// picture; in free spins every wild in view sends sparks to every character
// in view, which turns wild before the lines are shown.
class SlotsCarnival : public Slots {
public:
    // Makes an effect under `parent`: the burst on a character turning wild,
    // the trail from the wild to it.
    using Effect = std::function<engine::ParticleEmitter&(engine::GameObject& parent)>;

    static constexpr float FILL_PER_ROW = 0.25f;
    static constexpr float TRACE_SECONDS = 0.5f;
    static constexpr float CHANGE_SECONDS = 1.0f;
    static constexpr float BURST_SECONDS = 1.3f;
    // A new-wilds pass: the trail, the burst, the change, the burst fading.
    static constexpr float PASS_SECONDS = TRACE_SECONDS + CHANGE_SECONDS + BURST_SECONDS;

    Effect wildChangeParticles;
    Effect wildTraceParticles;
    // Where the effects fly, over both reel sets.
    engine::Ref<engine::GameObject> effectsLayer;

    // Draws the runs of characters on reel `indexReel` of the set on screen
    // as tall pictures and hides the rows they cover.
    void CheckMultIcons(int indexReel);
    // Every character in view on the free-spin reels becomes a wild at once.
    void QuickWildsChange();
    bool WaitingForWildChange() const { return _waitingForWildChangeComplete; }
    // The fill of a tall picture over `rows` rows.
    static float CheckFillAmount(int rows) { return static_cast<float>(rows) * FILL_PER_ROW; }
    static bool IsCharacter(int id);

protected:
    void InitStateReels() override;
    engine::Routine InitSpin() override;
    void OnUpdateReel(int indexReel) override { CheckMultIcons(indexReel); }
    engine::Routine FinishSpinCoroutine() override;
    bool FeaturesAtRest() const override { return !_waitingForWildChangeComplete && _passes == 0; }

private:
    engine::Routine CheckWildMultiplyMechanic();
    engine::Routine ShowNewWilds();
    engine::Routine ChangeOneWild(int reelIndex, int row, engine::Vec2 traceStartPos);
    // Where the sparks start: the wild in view nearest the top left.
    engine::Vec2 GetStartPosition() const;

    bool _waitingForWildChangeComplete = false;
    int _passes = 0;
};
