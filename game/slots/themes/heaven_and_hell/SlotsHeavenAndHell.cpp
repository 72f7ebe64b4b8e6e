/*
 * Adds the machine's own steps to a spin: tall pictures drawn over runs of characters, and in free
 * spins the spread of wilds. FinishSpinCoroutine starts the spread and holds the win lines back
 * while _waitingForWildChangeComplete is set. The spread compares the server's view with the
 * reels, then runs a pass for each wild on the centre reel, and a pass animates its cells side by
 * side. _passes counts the passes under way for FeaturesAtRest.
 */
#include "game/slots/themes/heaven_and_hell/SlotsHeavenAndHell.h"

#include "engine/log/Log.h"
#include "engine/render/Image.h"
#include "engine/routines/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/net/records/SpinResult.h"
#include "game/slots/core/IconIds.h"
#include "game/slots/core/ModeNames.h"
#include "game/slots/core/UIInGame.h"
#include "game/slots/themes/heaven_and_hell/TallCharacters.h"

namespace {

// The first icon of a run carries the picture for the whole run, cut to length by the fill; the
// cards below it are hidden so they don't show through.
void DrawTallCharacters(Reel& reel) {
    const std::vector<int> view = reel.ViewIds();
    for (const TallCharacters::Run& run : TallCharacters::Runs(view)) {
        engine::GameObject* icon = reel.ViewIcon(run.start);
        // An icon without children never had a tall picture added, so its run stays as single
        // cards.
        if (!icon || icon->ChildCount() == 0) continue;
        engine::GameObject& picture = icon->Child(0);
        if (auto* image = picture.GetComponent<engine::Image>()) image->fillAmount = run.fill;
        picture.SetActive(true);
        reel.HideCards(run.start + 1, run.finish, 0);
    }
}

// Rows are compared reel by reel, since an equal number of reels does not mean equal heights.
bool SameShape(const WildSpread::Grid& view, const WildSpread::Grid& shown) {
    if (view.size() != shown.size()) return false;
    for (std::size_t reel = 0; reel < view.size(); ++reel) {
        if (view[reel].size() != shown[reel].size()) return false;
    }
    return true;
}

}  // namespace

// True just on the way into free spins. More free spins won during free spins give false, as the
// current mode is already FREESPINS.
bool SlotsHeavenAndHell::NeedShowFreespin() const {
    return flow.NextIs(ModeNames::FREESPINS) && !flow.CurrentIs(ModeNames::FREESPINS) &&
        flow.currentReels != TypeReel::Freespin;
}

engine::Routine SlotsHeavenAndHell::InitSpin() {
    // The base sets up the spin first; the runs are then read from the icons in view.
    co_await Slots::InitSpin();
    const std::size_t reels = reelController ? reelController->CurrentReels().size() : 0;
    for (std::size_t i = 0; i < reels; ++i) CheckMultIcons(static_cast<int>(i));
}

void SlotsHeavenAndHell::OnUpdateReel(int indexReel) { CheckMultIcons(indexReel); }

// The index is checked against each set by itself, because the sets may differ in their number of
// reels.
void SlotsHeavenAndHell::CheckMultIcons(int indexReel) {
    if (!reelController || indexReel < 0) return;
    for (const std::vector<Reel*>& set : {reelController->StandardReels(), reelController->FreespinReels()}) {
        if (static_cast<std::size_t>(indexReel) < set.size())
            DrawTallCharacters(*set[static_cast<std::size_t>(indexReel)]);
    }
}

engine::Routine SlotsHeavenAndHell::FinishSpinCoroutine() {
    // Lives in the coroutine's frame, so it lasts through all the waits below until the routine
    // ends.
    Busy busy(*this);
    co_await StartSlotLogic();
    co_await CheckWildMultiplyMechanic();
    while (_waitingForWildChangeComplete) co_await engine::NextFrame();
    // Comes after the wait, so the lines are drawn over icons that have already turned wild.
    if (linesController) linesController->ShowCombo();
    co_await FeatureChecks();
    if (UIInGame* ui = UI()) ui->SetSpinInteractable(true);
    co_await EndOfSpin();
}

engine::Routine SlotsHeavenAndHell::CheckWildMultiplyMechanic() {
    if (!flow.CurrentIs(ModeNames::FREESPINS) || !reelController) co_return;
    const SpinResult* result = Result();
    if (!result || !result->view) {
        engine::Log::Error("Heaven and Hell: a free spin without a view spreads no wilds");
        co_return;
    }
    // Taken once, before any icon changes, so that each pass works from the same list of cells.
    const WildSpread::Grid shown = reelController->GetViewIcons(TypeReel::Freespin);
    // A difference in shape is reported but does not stop the spread.
    if (!SameShape(result->view->view, shown))
        engine::Log::Warning("Heaven and Hell: the free spin's view is not the shape of the reels; its cells outside "
                             "them spread no wilds");
    const std::vector<WildSpread::Cell> cells = WildSpread::NewWilds(result->view->view, shown);
    // Wilds the reels already show need no trail: nothing spreads.
    if (cells.empty()) co_return;
    // Each centre wild sends a trail to each new cell: two wilds and four cells make eight trails.
    for (const int row : WildSpread::CentreWilds(shown)) {
        const engine::GameObject* wild = FreespinIcon({WildSpread::CENTRE_REEL, row});
        if (!wild) continue;
        // Set before the pass starts, so FinishSpinCoroutine finds it set as soon as this routine
        // returns.
        _waitingForWildChangeComplete = true;
        StartRoutine(ShowNewWilds(cells, wild->transform.WorldPosition()));
        co_await engine::NextFrame();
    }
}

engine::Routine SlotsHeavenAndHell::ShowNewWilds(std::vector<WildSpread::Cell> cells, engine::Vec2 traceStartPos) {
    // With two centre wilds the second pass starts a frame after the first and they overlap, hence
    // a count: FeaturesAtRest stays false until the last has ended.
    ++_passes;
    for (const WildSpread::Cell& cell : cells) StartRoutine(ChangeOneWild(cell, traceStartPos));
    // The pass waits by the clock, not for the cells' own routines, so PASS_SECONDS has to cover
    // the trail and the change for the wilds to be in place.
    co_await engine::WaitForSeconds(WildSpread::PASS_SECONDS);
    _waitingForWildChangeComplete = false;
    --_passes;
}

engine::Routine SlotsHeavenAndHell::ChangeOneWild(WildSpread::Cell cell, engine::Vec2 from) {
    const engine::GameObject* icon = FreespinIcon(cell);
    if (!icon || !wildEffects) co_return;
    // Kept as a position, because the icon is replaced further down.
    const engine::Vec2 to = icon->transform.WorldPosition();
    // Held as Refs and tested again after each wait, since an emitter may be gone by then.
    engine::Ref<engine::ParticleEmitter> burst;
    engine::Ref<engine::ParticleEmitter> trail;
    if (wildChangeParticles) {
        // Made and placed now but played when the trail arrives.
        burst = wildChangeParticles(*wildEffects);
        burst->Owner().transform.SetWorldPosition(to);
    }
    if (wildTraceParticles) {
        trail = wildTraceParticles(*wildEffects);
        trail->Owner().transform.SetWorldPosition(from);
        trail->Play();
        engine::Tweens::MoveWorld(trail->Owner(), to, WildSpread::TRAIL_SECONDS);
    }
    // The same time as the flight, so the trail stops and the burst begins as it reaches the icon.
    co_await engine::WaitForSeconds(WildSpread::TRAIL_SECONDS);
    if (trail) trail->Stop();
    if (burst) burst->Play();
    co_await engine::WaitForSeconds(WildSpread::CHANGE_SECONDS);
    // Swapped while the burst is under way, so the sparks cover the change.
    UpdateOneIcon(IconIds::WILD, cell.reel, cell.row, SlotType::FreeSpin);
    co_await engine::WaitForSeconds(WildSpread::BURST_SECONDS);
    if (burst) engine::GameObject::Destroy(burst->Owner());
    if (trail) engine::GameObject::Destroy(trail->Owner());
}

// Gives null for a missing controller or a reel outside the set; callers must check it.
engine::GameObject* SlotsHeavenAndHell::FreespinIcon(WildSpread::Cell cell) const {
    const std::vector<Reel*> reels = reelController ? reelController->FreespinReels() : std::vector<Reel*>{};
    if (cell.reel < 0 || static_cast<std::size_t>(cell.reel) >= reels.size()) return nullptr;
    return reels[static_cast<std::size_t>(cell.reel)]->ViewIcon(cell.row);
}
