#pragma once

#include "engine/core/Ref.h"
#include "game/slots/core/Slots.h"
#include "game/slots/themes/sisters/SistersLampAnimation.h"

// The Sisters machine: seasons, the sister reveal of its slot logic, tall
// sister pictures on the standard reels, free spins won on a wheel the
// player turns, and lamps lit by a win. Free spins play by themselves while
// no wheel is due.
class SlotsSisters : public Slots {
public:
    // A tall picture's fill for each row it covers.
    static constexpr float FILL_PER_ROW = 0.245f;
    static constexpr float WHEEL_AFTER_WIN_SECONDS = 1.9f;

    // The lamps the win presentation lights.
    engine::Ref<SistersLampAnimation> lamps;

    bool NeedShowFreespin() const override;
    // Draws the tall sister pictures of standard reel `indexReel`.
    void CheckMultGirls(int indexReel);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void InitStateReels() override;
    engine::Routine InitSpin() override;
    engine::Routine ResumeFeatures() override;
    void BeforeSpinState(SpinMode spinMode) override;
    void OnUpdateReel(int indexReel) override;
    engine::Routine FinishSpinCoroutine() override;
    engine::Routine CheckFreespinState(float delayToStandardReel) override;
    void CheckAutoSpin() override;
    bool FeaturesAtRest() const override;

private:
    void ListenToWheel();
    void OnShowFreespin();
    void OnCloseFreespin();
    engine::Routine WaitForWinDisplay();
};
