/*
 * Runs the win presentation as one routine that ShowCombo starts and BreakAnimation or a spin
 * press can end early. The routine wakes the feature icons, then lets a ComboTimeline decide each
 * frame which combination to draw or whether to stop. _isComplete tells other code that the
 * outcome has been presented, while _presentation holds the handle of the running routine. The
 * highlights in _winEffects are shared by both ways of ending, so a new presentation first stops
 * the old routine and clears them.
 */
#include "game/slots/core/LinesController.h"

#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/routines/Waits.h"
#include "engine/time/Time.h"
#include "game/net/ServerInfo.h"
#include "game/slots/core/ComboTimeline.h"
#include "game/slots/core/IMachineHost.h"
#include "game/slots/core/IconIds.h"
#include "game/slots/core/ModeNames.h"

namespace {
constexpr const char* ANIM = "Anim";
}  // namespace

void LinesController::Animate(engine::GameObject& icon) {
    if (auto* animator = icon.GetComponent<engine::Animator>()) animator->SetTrigger(ANIM);
    // Icons 1 and 2 may carry a tall picture as their first child: it moves with them.
    const bool tall = icon.Name() == "1" || icon.Name() == "2";
    if (!tall || icon.ChildCount() == 0) return;
    if (auto* animator = icon.Child(0).GetComponent<engine::Animator>()) animator->SetTrigger(ANIM);
}

void LinesController::ShowCombo() {
    // In the bonus mode nothing starts and _isComplete keeps its value.
    if (!host || host->Flow().CurrentIs(ModeNames::BONUS)) return;
    ShowWin();
    // The old routine stops before the effects are cleared, so it cannot add a highlight to the
    // new presentation.
    if (_presentation) StopRoutine(*_presentation);
    ClearEffects();
    _isComplete = false;
    _presentation = StartRoutine(ShowComboCoroutine());
}

void LinesController::ShowWin() {
    const ServerInfo* info = ServerInfo::Instance();
    if (!host || !info || !info->spinData) return;
    const SpinResult& result = *info->spinData;
    // A saved win is shown as a running total; only when it is 0 does the spin's own win appear.
    if (result.savedWin != 0) {
        host->UpdateCurrentWin(result.savedWin, true);
    } else {
        host->UpdateCurrentWin(result.win, false);
    }
}

void LinesController::WakeFeatureIcons() {
    if (!host || !reelController) return;
    const SlotFlow& flow = host->Flow();
    const bool bonusDue = flow.NextIs(ModeNames::BONUS);
    // During respins the free-spin scatters count only on the standard reels, so the same icons on
    // the free-spin reels stay still.
    const bool freeSpinsChecked = flow.CurrentIs(ModeNames::STANDARD) ||
        (flow.CurrentIs(ModeNames::RESPINS) && flow.currentReels == TypeReel::Standard);
    const bool freeSpinsDue = freeSpinsChecked && host->NeedShowFreespin();
    for (Reel* reel : reelController->CurrentReels()) {
        for (int row = 0; row < reel->QuantityViewIcons(); ++row) {
            engine::GameObject* icon = reel->ViewIcon(row);
            if (!icon) continue;
            // Icon objects are named by their id, so "77" matches the bonus scatter; a name that
            // is no number reads as 0 and matches neither.
            const int id = std::atoi(icon->Name().c_str());
            if ((id == IconIds::BONUS && bonusDue) || (id == IconIds::FREE_SPIN && freeSpinsDue)) Animate(*icon);
        }
    }
}

// The reels whose icons may pulse for the current mode and reel set. A mismatch, such as the
// standard mode with the free-spin reels shown, gives an empty list: ShowDefaultCombo then still
// draws the highlight but animates no icon.
std::vector<Reel*> LinesController::ComboReels() const {
    if (!host || !reelController) return {};
    const SlotFlow& flow = host->Flow();
    const bool standardShown = flow.currentReels == TypeReel::Standard;
    if ((flow.CurrentIs(ModeNames::STANDARD) || flow.CurrentIs(ModeNames::RESPINS)) && standardShown) {
        return reelController->StandardReels();
    }
    if ((flow.CurrentIs(ModeNames::FREESPINS) || flow.CurrentIs(ModeNames::RESPINS)) && !standardShown) {
        return reelController->FreespinReels();
    }
    return {};
}

void LinesController::ShowDefaultCombo(std::size_t i) {
    const ServerInfo* info = ServerInfo::Instance();
    if (!info || !info->spinData || !info->spinData->icons || !info->slotData) return;
    const WinningIconInfo& combo = info->spinData->icons->list[i];
    const std::vector<Reel*> reels = ComboReels();
    const std::vector<Reel*> layout = reelController->CurrentReels();
    std::vector<int> rows;
    // Each reel reports its own height, so a layout of uneven reels such as {3, 4, 3} is checked
    // reel by reel.
    for (const Reel* reel : layout) rows.push_back(reel->QuantityViewIcons());
    std::string reason;
    const auto cells = WinCells::Of(combo, info->slotData->lines, rows, &reason);
    if (!cells) {
        engine::Log::Error("LinesController: combination " + std::to_string(i) + " not shown: " + reason);
        return;
    }
    ClearEffects();
    std::vector<engine::GameObject*> icons;
    for (const WinCells::Cell& cell : *cells) {
        engine::GameObject* icon = layout[static_cast<std::size_t>(cell.reel)]->ViewIcon(cell.row);
        // A missing icon goes in as null, which keeps the list in step with the cells; winEffect
        // must expect such entries.
        icons.push_back(icon);
        if (icon && onComboCell) onComboCell(cell, *icon);
        // The free-spin scatter is framed with the others but not triggered here; WakeFeatureIcons
        // handles its animation.
        if (reels.empty() || !icon || icon->Name() == std::to_string(IconIds::FREE_SPIN)) continue;
        Animate(*icon);
    }
    engine::GameObject& effect = Owner().CreateChild("WinEffect");
    effect.transform.Stretch();
    if (winEffect) winEffect(effect, icons, i);
    _winEffects.emplace_back(effect);
}

engine::Routine LinesController::ShowComboCoroutine() {
    WakeFeatureIcons();
    if (beforeCombos) beforeCombos();
    const ServerInfo* info = ServerInfo::Instance();
    const bool won = info && info->spinData && info->spinData->win > 0 && info->spinData->icons;
    // Without a win the timeline is empty and the loop is skipped, so the routine goes straight to
    // the big-win and balance calls.
    ComboTimeline timeline(won ? info->spinData->icons->list.size() : 0);
    while (won) {
        // Due is asked before the frame wait and Advance after it, so a combination is drawn
        // before its time starts to count.
        if (const auto due = timeline.Due()) ShowDefaultCombo(*due);
        co_await engine::NextFrame();
        const ComboTimeline::State state =
            timeline.Advance(engine::Time::DeltaTime(), host && host->SpinButtonClicked());
        if (state == ComboTimeline::State::Broken) {
            _isComplete = true;
            // The handle is dropped before the routine returns, so a later ShowCombo does not try
            // to stop a routine that has ended.
            _presentation.reset();
            co_return;
        }
        if (state == ComboTimeline::State::Finished) break;
    }
    if (host) {
        host->ShowBigWin();
        host->UpdateBalance(0);
    }
    // Set before the wait below, so whoever polls IsComplete need not sit through the second in
    // which the highlights linger.
    _isComplete = true;
    // The highlights fade with the presentation: they would stand over the
    // next spin's reels, which move under them.
    co_await engine::WaitForSeconds(HIGHLIGHT_AFTER_SECONDS);
    ClearEffects();
    _presentation.reset();
}

void LinesController::ClearEffects() {
    // A highlight may already have been destroyed along with its parent, hence the check of each
    // reference.
    for (const auto& effect : _winEffects) {
        if (effect) engine::GameObject::Destroy(*effect);
    }
    _winEffects.clear();
}

void LinesController::BreakAnimation(bool updateBalance) {
    // Once complete, the big win and the balance update are not run a second time, and a lingering
    // highlight is left to its own routine.
    if (_isComplete) return;
    ClearEffects();
    if (host && updateBalance) {
        host->ShowBigWin();
        host->UpdateBalance(0);
    }
    _isComplete = true;
    if (_presentation) StopRoutine(*_presentation);
    _presentation.reset();
}
