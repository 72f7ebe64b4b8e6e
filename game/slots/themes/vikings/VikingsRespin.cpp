/*
 * Lays pictures of the held cards over the reels and takes them off again. Show clears the record
 * of held cards, MoveStep asks that record which cards to lay and passes them to LayCard, and Hide
 * fades the pictures and leaves their destruction to a routine. The masks of the current reel set
 * are chosen in MoveStep and used by both LayCard and Hide, so MoveStep has to run before either.
 */
#include "game/slots/themes/vikings/VikingsRespin.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Image.h"
#include "engine/resources/Resources.h"
#include "engine/routines/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/AudioManager.h"
#include "game/net/ServerInfo.h"
#include "game/slots/core/Slots.h"

namespace {
// Points into the record ServerInfo holds, so use it at once and do not keep it; null when there
// is no spin.
const SpinResult* Result() {
    const ServerInfo* info = ServerInfo::Instance();
    return info && info->spinData ? &*info->spinData : nullptr;
}

std::vector<int> RowsPerReel() {
    const ServerInfo* info = ServerInfo::Instance();
    return info && info->slotData ? info->slotData->field : std::vector<int>{};
}

void FadeOut(engine::GameObject& icon, float seconds) {
    std::vector<engine::Image*> images;
    icon.GetComponentsInChildren<engine::Image>(images);
    for (engine::Image* image : images) {
        // The tween outlives this call, so its callbacks hold a Ref by value and check it: an
        // image destroyed during the fade is then skipped.
        engine::Ref<engine::Image> picture(*image);
        engine::Tweens::ColorTo(
            image->Owner(), [picture] { return picture ? picture->color : engine::Color::Clear(); },
            [picture](engine::Color color) {
                if (picture) picture->color = color;
            },
            image->color.WithAlpha(0), seconds);
    }
}
}  // namespace

void VikingsRespin::Show() {
    active = true;
    _cards.Reset(RowsPerReel());
}

void VikingsRespin::MoveStep() {
    Slots* slots = Slots::Instance();
    const bool standard = !slots || slots->flow.currentReels == TypeReel::Standard;
    // Without a Slots instance the standard masks are used.
    maskArray = standard ? masks : freespinMasks;
    const SpinResult* result = Result();
    // A spin that leads to no respin leaves the cards and masks untouched.
    if (!result || !result->nextModes || !result->nextModes->rsMode) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(Sound::VikingRespins);
    if (!result->nextModes->stickyView) {
        engine::Log::Error("VikingsRespin: a respin without a sticky view; nothing is laid");
        return;
    }
    // Pictures are made only for the cards that Lay returns.
    for (const StickyCards::Laid& laid : _cards.Lay(result->nextModes->stickyView->view)) LayCard(laid);
}

void VikingsRespin::LayCard(const StickyCards::Laid& laid) {
    const Slots* slots = Slots::Instance();
    if (!slots || !slots->reelController) return;
    const std::vector<Reel*> reels = slots->flow.currentReels == TypeReel::Standard
        ? slots->reelController->StandardReels()
        : slots->reelController->FreespinReels();
    // A negative reel number turns into a huge unsigned one, so the single bounds check below
    // rejects it too.
    const auto reelIndex = static_cast<std::size_t>(laid.reel);
    Reel* reel = reelIndex < reels.size() ? reels[reelIndex] : nullptr;
    engine::GameObject* place = reel ? reel->ViewIcon(laid.row) : nullptr;
    if (!place) return;
    const int cell = StickyCards::CellOf(laid.reel, laid.row);
    const auto at = static_cast<std::size_t>(cell);
    if (at < maskArray.size() && maskArray[at]) maskArray[at]->SetActive(false);
    const engine::Resources& resources = engine::Engine::Current().GetResources();
    engine::GameObject* icon = resources.Instantiate("VIKINGS/" + std::to_string(laid.card), &reel->Owner());
    if (!icon) {
        engine::Log::Error("VikingsRespin: no picture for the sticky card " + std::to_string(laid.card));
        return;
    }
    const float side = reel->Owner().transform.Size().x;
    icon->transform.SetSize({side, side});
    icon->transform.localRotation = 0;
    // The world position is copied because the card hangs under the reel's owner, whose local
    // space need not be that of the icon's place.
    icon->transform.SetWorldPosition(place->transform.WorldPosition());
    if (at < iconsArray.size()) iconsArray[at] = *icon;
    // The list is what Hide fades and destroys; the array finds a card by its cell number.
    iconsList.emplace_back(*icon);
    if (engine::GameObject* landing = resources.Instantiate(LANDING_TEMPLATE, icon)) {
        landing->transform.localPosition = {0, 0, 0};
        if (auto* burst = landing->GetComponent<engine::ParticleEmitter>()) burst->Burst(LANDING_SPARKS);
    }
}

void VikingsRespin::Hide() {
    for (const auto& icon : iconsList) {
        if (icon) FadeOut(*icon, FADE_SECONDS);
    }
    _cards.Reset(RowsPerReel());
    for (std::size_t cell = 0; cell < maskArray.size(); ++cell) {
        // Masks 15 and 19 belong to no visible cell, so they are not switched on.
        const bool outside = std::find(NO_CELLS.begin(), NO_CELLS.end(), static_cast<int>(cell)) != NO_CELLS.end();
        if (!outside && maskArray[cell]) maskArray[cell]->SetActive(true);
    }
    // Set before the routine starts, so AtRest is false from this moment until the cards are
    // destroyed.
    _fading = true;
    // The routine takes over the list, which leaves iconsList free for new cards while the old
    // ones fade.
    StartRoutine(DestroyAfterFade(std::move(iconsList)));
    iconsList.clear();
}

engine::Routine VikingsRespin::DestroyAfterFade(std::vector<engine::Ref<engine::GameObject>> icons) {
    // This wait is as long as the fade, so no card is destroyed while still visible.
    co_await engine::WaitForSeconds(FADE_SECONDS);
    for (const auto& icon : icons) {
        if (icon) engine::GameObject::Destroy(*icon);
    }
    iconsArray.fill({});
    _fading = false;
    active = false;
}
