/*
 * Grows one sister card over time and reports back through two callbacks. AnimCard starts the Grow
 * routine at once on an active card; otherwise it parks the callbacks in the component and Start
 * launches the routine later. The _growing flag is raised before either path, so Growing() is
 * already true while the card waits to run.
 */
#include "game/slots/themes/sisters/SummerWinterGirl.h"

#include <algorithm>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/routines/Waits.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

void SummerWinterGirl::AnimCard(std::function<void()> onStart, std::function<void()> onComplete) {
    _growing = true;
    if (!IsActiveAndEnabled()) {
        _onStart = std::move(onStart);
        _onComplete = std::move(onComplete);
        return;
    }
    StartRoutine(Grow(std::move(onStart), std::move(onComplete)));
}

void SummerWinterGirl::Start() {
    if (_growing && (_onStart || _onComplete)) StartRoutine(Grow(std::move(_onStart), std::move(_onComplete)));
}

engine::Routine SummerWinterGirl::Grow(std::function<void()> onStart, std::function<void()> onComplete) {
    _growing = true;
    if (wild) wild->color = wild->color.WithAlpha(0);
    if (particleTransform) {
        particleTransform->Owner().SetActive(true);
        particleTransform->Play();
    }
    // The starting height and fill are read before the fill is overwritten below, since each frame
    // is computed from them.
    const float startY = cardTransform ? cardTransform->transform.localPosition.y : 0;
    const float startFill = cardImage ? cardImage->fillAmount : 0;
    if (cardImage) cardImage->fillAmount = START_FILL;
    Owner().SetAsLastSibling();
    if (onStart) onStart();
    const float height = cardImage ? cardImage->Owner().transform.Size().y : 0;
    for (float t = 0; t < GROW_SECONDS;) {
        co_await engine::NextFrame();
        // Capping t makes the last k exactly 1, so the card ends at toMove.y and a full fill
        // however long the frame was. From startY 0 to -300, half the time gives -150.
        t = std::min(GROW_SECONDS, t + engine::Time::DeltaTime());
        const float k = t / GROW_SECONDS;
        if (cardTransform) cardTransform->transform.localPosition = {0, startY + (toMove.y - startY) * k, 0};
        fillAmount = startFill + (1 - startFill) * k;
        if (cardImage) cardImage->fillAmount = fillAmount;
        // The sparkle rides the picture's lower edge as it grows.
        if (particleTransform) particleTransform->Owner().transform.localPosition = {0, fillAmount * height, 0};
    }
    if (particleTransform) particleTransform->Stop();
    if (animator) {
        if (auto* animation = animator->GetComponent<engine::Animator>()) animation->SetTrigger(TRIGGER);
    }
    if (wild) {
        engine::Ref<engine::Image> badge(*wild);
        engine::Tweens::ColorTo(
            wild->Owner(), [badge] { return badge ? badge->color : engine::Color::Clear(); },
            [badge](engine::Color color) {
                if (badge) badge->color = color;
            },
            wild->color.WithAlpha(1), BADGE_SECONDS);
    }
    co_await engine::WaitForSecondsRealtime(SETTLE_SECONDS);
    // Cleared before onComplete, because the reveal's callback asks whether any card is still
    // growing and would count this one.
    _growing = false;
    if (onComplete) onComplete();
}
