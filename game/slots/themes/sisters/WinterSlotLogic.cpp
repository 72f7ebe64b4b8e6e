/*
 * Turns the server's sister result into cards on the reels and keeps the ready flag in step with
 * them. StartLogic clears ready, reveals a card on each named reel and starts the background fade;
 * the cards' completion callbacks set ready again. Hide slides the cards out and FastHide removes
 * them at once, and both bring back the icons and end with ready set. _girlCard is the shared
 * record of what is on screen, and reveals only add to it, so one of the two hides has to run
 * between reveals.
 */
#include "game/slots/themes/sisters/WinterSlotLogic.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/AudioManager.h"
#include "game/net/ServerInfo.h"

namespace {
void Fade(engine::Image& image, float alpha, float seconds) {
    // An earlier fade still running on this image would fight the new one over the alpha.
    engine::Tweens::KillTweensOf(image.Owner());
    const engine::Color to = engine::Color::White().WithAlpha(alpha);
    if (seconds <= 0) {
        image.color = to;
        return;
    }
    engine::Ref<engine::Image> target(image);
    engine::Tweens::ColorTo(
        image.Owner(), [target] { return target ? target->color : engine::Color::Clear(); },
        [target](engine::Color color) {
            if (target) target->color = color;
        },
        to, seconds);
}
}  // namespace

std::vector<Reel*> WinterSlotLogic::Reels(bool standard) const {
    if (!reelController) return {};
    return standard ? reelController->StandardReels() : reelController->FreespinReels();
}

void WinterSlotLogic::StartLogic() {
    ready = false;
    const ServerInfo* info = ServerInfo::Instance();
    const SpinResult* result = info && info->spinData ? &*info->spinData : nullptr;
    // A sisterIndex of -1 means no sister: nothing is revealed, and ready is set at once so that
    // the spin is not held up.
    if (!result || result->sisterIndex == -1) {
        ready = true;
        return;
    }
    if (result->sisterIndices.empty()) {
        engine::Log::Error("WinterSlotLogic: sisterIndex " + std::to_string(result->sisterIndex) +
                           " names no reel (no sisterIndices); no sister shows");
        ready = true;
        return;
    }
    // Remembered for Hide and FastHide, which must restore the icons of the reels covered here
    // even if the controller has switched sets since. Without a controller the list of reels is
    // empty and each index is skipped.
    _standardReel = !reelController || reelController->CurrentReels() == reelController->StandardReels();
    const std::vector<Reel*> reels = Reels(_standardReel);
    const int card = SisterMode::Card(SisterMode::Of(*result));
    for (const int index : result->sisterIndices) {
        if (index < 0 || static_cast<std::size_t>(index) >= reels.size()) {
            engine::Log::Error("WinterSlotLogic: sister reel " + std::to_string(index) + " is outside the " +
                               std::to_string(reels.size()) + " reels; it is skipped");
            continue;
        }
        Reveal(*reels[static_cast<std::size_t>(index)], card);
    }
    ChangeBackground(false);
    // With no card there is no completion callback, so ready has to be set here.
    if (_girlCard.empty()) ready = true;
}

// Takes the first matching row only and returns from there, so a reel showing the card in rows 1
// and 2 gets one sister, grown from row 1.
bool WinterSlotLogic::Reveal(Reel& reel, int card) {
    const std::vector<int> view = reel.ViewIds();
    for (int row = 0; row < static_cast<int>(view.size()); ++row) {
        if (view[static_cast<std::size_t>(row)] != card) continue;
        const engine::Resources& resources = engine::Engine::Current().GetResources();
        engine::GameObject* object = resources.Instantiate(TEMPLATE + std::to_string(card), &reel.Owner());
        auto* girl = object ? object->GetComponent<SummerWinterGirl>() : nullptr;
        if (!girl) {
            engine::Log::Error(std::string("WinterSlotLogic: no sister template ") + TEMPLATE + std::to_string(card));
            return false;
        }
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(Sound::SistersShow);
        object->SetName(CARD_NAME);
        // With the default cell of 150, row 2 puts the card at y 300 and toMove at -300, which
        // cancels the row's offset.
        object->transform.localPosition = {0, cell * static_cast<float>(row), 0};
        object->transform.localRotation = 0;
        // The picture's top slides from this row to the reel's top as it grows.
        girl->toMove = {0, -cell * static_cast<float>(row)};
        engine::Ref<Reel> grown(reel);
        engine::Ref<WinterSlotLogic> self(*this);
        // Each card's completion runs this check, but only the last one to finish finds no other
        // card growing and sets ready. The references are tested because the reel or this logic
        // may be gone by then.
        girl->AnimCard(
            [grown] {
                if (grown) grown->HideCards(0, grown->QuantityViewIcons(), HIDE_ICONS_SECONDS);
            },
            [self] {
                if (self && !self->Growing()) self->ready = true;
            });
        _girlCard.emplace_back(*girl);
        return true;
    }
    return false;
}

bool WinterSlotLogic::Growing() const {
    for (const auto& girl : _girlCard) {
        if (girl && girl->Growing()) return true;
    }
    return false;
}

void WinterSlotLogic::DestroyCards() {
    for (const auto& girl : _girlCard) {
        if (!girl) continue;
        // A slide started by Hide may still be moving the card, so it is stopped before the object
        // goes.
        engine::Tweens::KillTweensOf(girl->Owner());
        engine::GameObject::Destroy(girl->Owner());
    }
    _girlCard.clear();
}

// The cards stay in _girlCard during the slide, so Shown() remains true until the delayed call
// destroys them.
void WinterSlotLogic::Hide() {
    if (!Shown()) return;
    for (const auto& girl : _girlCard) {
        if (girl) engine::Tweens::MoveX(girl->Owner(), SLIDE_OUT_X, SLIDE_OUT_SECONDS);
    }
    for (Reel* reel : Reels(_standardReel)) reel->ShowAllCards(SHOW_ICONS_SECONDS);
    engine::Ref<WinterSlotLogic> self(*this);
    // Tied to this object through SetTarget so that FastHide can cancel it.
    engine::Tweens::DelayedCall(SLIDE_OUT_SECONDS, [self] {
        if (!self) return;
        self->DestroyCards();
        self->ready = true;
    }).SetTarget(Owner());
}

void WinterSlotLogic::FastHide() {
    if (!Shown()) return;
    // Cancels the delayed call of a Hide in progress, which would otherwise fire later and destroy
    // the cards of a newer reveal.
    engine::Tweens::KillTweensOf(Owner());
    DestroyCards();
    for (Reel* reel : Reels(_standardReel)) reel->ShowAllCards(0);
    ready = true;
}

// Removes sisters without the slide, then changes the season with its sound, whereas StartLogic
// changes it silently.
void WinterSlotLogic::SpecialLogic() {
    if (Shown()) FastHide();
    ChangeBackground(true);
}

void WinterSlotLogic::ChangeBackground(bool playSound, float seconds) {
    const ServerInfo* info = ServerInfo::Instance();
    if (!info || !info->spinData) return;
    const bool summer = SisterMode::Of(*info->spinData) == Season::Summer;
    if (playSound) {
        if (AudioManager* audio = AudioManager::Instance()) {
            audio->PlaySound(summer ? Sound::SeasonSummer : Sound::SeasonWinter);
        }
    }
    // The two pictures fade in opposite directions over the same time, so one season replaces the
    // other.
    if (summerBack) Fade(*summerBack, summer ? 1.0f : 0.0f, seconds);
    if (winterBack) Fade(*winterBack, summer ? 0.0f : 1.0f, seconds);
}
