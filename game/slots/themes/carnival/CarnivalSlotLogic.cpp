/*
 * Picks a mask's flash from the icons its reel shows and adds a swelling pulse; StartLogic starts
 * the masks and returns without waiting for them to finish.
 */
#include "game/slots/themes/carnival/CarnivalSlotLogic.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/tween/Tweens.h"
#include "game/slots/core/IconIds.h"

namespace {
bool Shows(const std::vector<int>& view, int id) { return std::find(view.begin(), view.end(), id) != view.end(); }
}  // namespace

void CarnivalSlotLogic::Awake() { _arrayMasks = {_leftMask, _middleMask, _rightMask}; }

std::string_view CarnivalSlotLogic::TriggerFor(const std::vector<int>& view) {
    const bool freeSpins = Shows(view, IconIds::FREE_SPIN);
    const bool bonus = Shows(view, IconIds::BONUS);
    if (freeSpins && bonus) return "AnimGreenRed";
    if (freeSpins) return "AnimGreen";
    if (bonus) return "AnimRed";
    return {};
}

void CarnivalSlotLogic::StartLogic() {
    ready = false;
    for (std::size_t i = 0; i < _arrayMasks.size(); ++i) {
        // Masks 0, 1 and 2 stand over reels 0, 2 and 4.
        const int reel = static_cast<int>(i) * 2;
        if (_arrayMasks[i] && viewOfReel) Flash(*_arrayMasks[i], viewOfReel(reel));
    }
    ready = true;
}

void CarnivalSlotLogic::Flash(engine::GameObject& mask, const std::vector<int>& view) {
    // A pulse lasts 0.3 + 1 + 0.3 = 1.6 s and may still run at the next call. It is cut and the
    // scale reset before the early return, so a mask with nothing to flash also goes back to its
    // normal size.
    engine::Tweens::KillTweensOf(mask);
    mask.transform.localScale = {1, 1};
    const std::string_view trigger = TriggerFor(view);
    if (trigger.empty()) return;
    if (auto* animator = mask.GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::Scale(mask, PULSE_SCALE, PULSE_SECONDS))
        .AppendInterval(PULSE_HOLD_SECONDS)
        .Append(engine::Tweens::Scale(mask, 1, PULSE_SECONDS));
}
