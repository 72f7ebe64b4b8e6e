/*
 * Picks the reel set that the modes call for and slides the shared area to it, unless that set is
 * already shown. The flow names the new set only when the tween completes, so during the slide it
 * still reports the old one.
 */
#include "game/slots/core/ReelsChangeAnim.h"

#include "engine/tween/Tweens.h"
#include "game/slots/core/ModeNames.h"
#include "game/slots/core/SlotEvents.h"

void ReelsChangeAnim::ChangeReel(SlotType changeTo, TypeReel setReels, std::function<void()> onComplite) {
    if (!allSlotsParrent) return;
    _sliding = true;
    engine::Ref<ReelsChangeAnim> self(*this);
    engine::Tweens::MoveX(*allSlotsParrent, screenPos[changeTo == SlotType::FreeSpin ? 0 : 1], SLIDE_SECONDS)
        .OnComplete([self, setReels, onComplite] {
            if (!self) return;
            self->_sliding = false;
            // The callback runs while currentReels still names the old set; listeners of
            // ReelsChangedEvent run after the change.
            if (onComplite) onComplite();
            if (self->host) self->host->Flow().currentReels = setReels;
            if (SlotEvents* events = SlotEvents::Instance()) events->ReelsChangedEvent.Invoke();
        });
}

void ReelsChangeAnim::ChangeReelsAnimation(bool beforeServerCheck, std::function<void()> onComplite) {
    if (!host) return;
    const SlotFlow& flow = host->Flow();
    // With beforeServerCheck set, only the next mode can call for the free-spin set; otherwise a
    // current free-spin mode does so too.
    const bool standardShown = flow.currentReels == TypeReel::Standard;
    if (flow.NextIs(ModeNames::STANDARD) && !standardShown) {
        ChangeReel(SlotType::Standard, TypeReel::Standard, std::move(onComplite));
    } else if ((flow.NextIs(ModeNames::FREESPINS) || (!beforeServerCheck && flow.CurrentIs(ModeNames::FREESPINS))) &&
               standardShown) {
        host->SetSpinButtonSkin(flow.currentSlotReelName);
        ChangeReel(SlotType::FreeSpin, TypeReel::Freespin, {});
    }
}
