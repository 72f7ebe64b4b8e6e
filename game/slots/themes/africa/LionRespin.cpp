/*
 * Walks two cards over the reels in step with the respins and leaves a wild icon in the centre.
 * Show reads the start places and the number of steps, each MoveStep uses up one, and the final
 * one calls Hide, which starts the fade-out. The _moving count covers the tweens and the meeting,
 * and _isFakeWildFading covers the fade. Walking, and through it AtRest, reports rest only when
 * both are clear.
 */
#include "game/slots/themes/africa/LionRespin.h"

#include "engine/anim/Animator.h"
#include "engine/routines/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/AudioManager.h"
#include "game/net/ServerInfo.h"
#include "game/slots/themes/africa/LionWalk.h"
#include "game/slots/themes/africa/SlotsAfrica.h"

float LionRespin::AnchorX(int reel) const {
    const Slots* slots = Slots::Instance();
    if (!slots || reel < 0 || reel >= 5) return 0;
    // The two reel sets have their own column places, so the same reel number gives a different x
    // once the current set changes.
    return slots->flow.currentReels == TypeReel::Standard ? standardReels[static_cast<std::size_t>(reel)]
                                                          : freespinReels[static_cast<std::size_t>(reel)];
}

void LionRespin::ShowCards(bool shown) {
    if (Lion) Lion->SetActive(shown);
    if (Liones) Liones->SetActive(shown);
    if (wild) wild->SetActive(!shown);
}

void LionRespin::Show() {
    Owner().SetActive(true);
    active = true;
    const ServerInfo* info = ServerInfo::Instance();
    // The conditional makes a temporary vector, and binding it to a const reference keeps it alive
    // to the end of the method.
    const auto& holder = info && info->spinData && info->spinData->nextModes ? info->spinData->nextModes->rsHolder
                                                                             : std::vector<std::optional<bool>>{};
    const std::optional<LionWalk::Places> places = LionWalk::From(holder);
    if (!places) return;
    moveIndex = places->moveIndex;
    lionMovePos = places->lionFirstStep;
    lionesMovePos = places->lionessFirstStep;
    if (Lion) Lion->transform.localPosition.x = AnchorX(places->lionStart);
    if (Liones) Liones->transform.localPosition.x = AnchorX(places->lionessStart);
}

// Each move adds one to _moving and its tween takes it off on completion. The last card of the
// final step also starts Meet, so the meeting runs once.
void LionRespin::Move(engine::GameObject& card, int reel, bool last) {
    ++_moving;
    engine::Ref<LionRespin> self(*this);
    engine::Tweens::MoveX(card, AnchorX(reel), animDuration).OnComplete([self] {
        if (self) --self->_moving;
    });
    if (last) StartRoutine(Meet());
}

// Counts itself in _moving for as long as a walk takes, then swaps both cards for the wild without
// a further wait.
engine::Routine LionRespin::Meet() {
    ++_moving;
    co_await engine::WaitForSeconds(animDuration);
    --_moving;
    if (Lion) Lion->SetActive(false);
    if (Liones) Liones->SetActive(false);
    if (wild) {
        wild->SetActive(true);
        if (auto* animator = wild->GetComponent<engine::Animator>()) animator->SetTrigger("Anim");
    }
}

// Acts on moveIndex and then lowers it. From 2 the calls walk one step, walk to the centre, then
// hide; from 1 the first of these is skipped. Below 0 nothing moves.
void LionRespin::MoveStep() {
    switch (moveIndex) {
        case 2:
            ShowCards(true);
            if (Lion) Move(*Lion, lionMovePos, false);
            if (Liones) Move(*Liones, lionesMovePos, false);
            break;
        case 1:
            ShowCards(true);
            if (Lion) Move(*Lion, LionWalk::CENTRE_REEL, false);
            if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(Sound::Lions);
            if (Liones) Move(*Liones, LionWalk::CENTRE_REEL, true);
            break;
        case 0:
            Hide();
            break;
        default:
            break;
    }
    --moveIndex;
}

void LionRespin::Hide() {
    active = false;
    // The icon on the reel is replaced before the fade starts, so the wild is already there when
    // this object disappears.
    if (Slots* slots = Slots::Instance())
        slots->UpdateOneIcon(SlotsAfrica::FAKE_WILD, SlotsAfrica::CENTRE_REEL, SlotsAfrica::CENTRE_ROW,
                             SlotType::Standard);
    _isFakeWildFading = true;
    StartRoutine(FadeOut());
}

// The emitter stops after 2 s and the object goes 1 s later, so Walking stays true for 3 s after
// Hide.
engine::Routine LionRespin::FadeOut() {
    co_await engine::WaitForSeconds(FADE_PARTICLES_SECONDS);
    if (particles) particles->Stop();
    co_await engine::WaitForSeconds(FADE_END_SECONDS);
    _isFakeWildFading = false;
    Owner().SetActive(false);
}

void LionRespin::InstaHide() {
    // Cuts short a fade-out only; during a walk or at rest the call changes nothing.
    if (!_isFakeWildFading) return;
    _isFakeWildFading = false;
    _moving = 0;
    Owner().SetActive(false);
    if (Slots* slots = Slots::Instance())
        slots->UpdateOneIcon(SlotsAfrica::FAKE_WILD, SlotsAfrica::CENTRE_REEL, SlotsAfrica::CENTRE_ROW,
                             SlotType::Standard);
}

bool LionRespin::Walking() const { return _moving > 0 || _isFakeWildFading; }
