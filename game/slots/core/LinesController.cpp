#include "game/slots/core/LinesController.h"

#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/routines/Waits.h"
#include "engine/time/Time.h"
#include "game/net/ServerInfo.h"
#include "game/slots/core/ComboTimeline.h"
#include "game/slots/core/ModeNames.h"
#include "game/slots/core/Slots.h"

namespace {
constexpr const char* ANIM = "Anim";
constexpr int FREE_SPIN_ICON = 55;
constexpr int BONUS_ICON = 77;
}  // namespace

void LinesController::Animate(engine::GameObject& icon) {
    if (auto* animator = icon.GetComponent<engine::Animator>()) animator->SetTrigger(ANIM);
}

void LinesController::ShowCombo() {
    const Slots* slots = Slots::Instance();
    if (!slots || slots->flow.CurrentIs(ModeNames::BONUS)) return;
    ShowWin();
    if (_presentation) StopRoutine(*_presentation);
    ClearEffects();
    _isComplete = false;
    _presentation = StartRoutine(ShowComboCoroutine());
}

void LinesController::ShowWin() {
    Slots* slots = Slots::Instance();
    const ServerInfo* info = ServerInfo::Instance();
    if (!slots || !info || !info->spinData) return;
    const SpinResult& result = *info->spinData;
    if (result.savedWin != 0) {
        slots->UpdateCurrentWin(result.savedWin, true);
    } else {
        slots->UpdateCurrentWin(result.win, false);
    }
}

void LinesController::WakeFeatureIcons() {
    const Slots* slots = Slots::Instance();
    if (!slots || !reelController) return;
    const SlotFlow& flow = slots->flow;
    const bool bonusDue = flow.NextIs(ModeNames::BONUS);
    const bool freeSpinsChecked = flow.CurrentIs(ModeNames::STANDARD) ||
        (flow.CurrentIs(ModeNames::RESPINS) && flow.currentReels == TypeReel::Standard);
    const bool freeSpinsDue = freeSpinsChecked && slots->NeedShowFreespin();
    for (Reel* reel : reelController->CurrentReels()) {
        for (int row = 0; row < reel->QuantityViewIcons(); ++row) {
            engine::GameObject* icon = reel->ViewIcon(row);
            if (!icon) continue;
            const int id = std::atoi(icon->Name().c_str());
            if ((id == BONUS_ICON && bonusDue) || (id == FREE_SPIN_ICON && freeSpinsDue)) Animate(*icon);
        }
    }
}

std::vector<Reel*> LinesController::ComboReels() const {
    const Slots* slots = Slots::Instance();
    if (!slots || !reelController) return {};
    const SlotFlow& flow = slots->flow;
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
    const int rows = layout.empty() ? 0 : layout.front()->QuantityViewIcons();
    std::string reason;
    const auto cells = WinCells::Of(combo, info->slotData->lines, static_cast<int>(layout.size()), rows, &reason);
    if (!cells) {
        engine::Log::Error("LinesController: combination " + std::to_string(i) + " not shown: " + reason);
        return;
    }
    std::vector<engine::GameObject*> icons;
    for (const WinCells::Cell& cell : *cells) {
        engine::GameObject* icon = layout[static_cast<std::size_t>(cell.reel)]->ViewIcon(cell.row);
        icons.push_back(icon);
        if (reels.empty() || !icon || icon->Name() == std::to_string(FREE_SPIN_ICON)) continue;
        Animate(*icon);
    }
    engine::GameObject& effect = Owner().CreateChild("WinEffect");
    effect.transform.Stretch();
    if (winEffect) winEffect(effect, icons, i);
    _winEffects.emplace_back(effect);
}

engine::Routine LinesController::ShowComboCoroutine() {
    WakeFeatureIcons();
    const ServerInfo* info = ServerInfo::Instance();
    const bool won = info && info->spinData && info->spinData->win > 0 && info->spinData->icons;
    ComboTimeline timeline(won ? info->spinData->icons->list.size() : 0);
    while (won) {
        if (const auto due = timeline.Due()) ShowDefaultCombo(*due);
        co_await engine::NextFrame();
        const Slots* slots = Slots::Instance();
        const ComboTimeline::State state =
            timeline.Advance(engine::Time::DeltaTime(), slots && slots->SpinButtonClicked());
        if (state == ComboTimeline::State::Broken) {
            _isComplete = true;
            _presentation.reset();
            co_return;
        }
        if (state == ComboTimeline::State::Finished) break;
    }
    if (Slots* slots = Slots::Instance()) {
        slots->ShowBigWin();
        slots->UpdateBalance(0);
    }
    _isComplete = true;
    // The highlights fade with the presentation: they would stand over the
    // next spin's reels, which move under them.
    co_await engine::WaitForSeconds(HIGHLIGHT_AFTER_SECONDS);
    ClearEffects();
    _presentation.reset();
}

void LinesController::ClearEffects() {
    for (const auto& effect : _winEffects) {
        if (effect) engine::GameObject::Destroy(*effect);
    }
    _winEffects.clear();
}

void LinesController::BreakAnimation(bool updateBalance) {
    if (_isComplete) return;
    ClearEffects();
    if (Slots* slots = Slots::Instance(); slots && updateBalance) {
        slots->ShowBigWin();
        slots->UpdateBalance(0);
    }
    _isComplete = true;
    if (_presentation) StopRoutine(*_presentation);
    _presentation.reset();
}
