/*
 * Adds the Carnival machine's own steps to the base slot. Once the base spin routine is done,
 * InitSpin merges runs of a character into one tall picture. FinishSpinCoroutine plays the masks,
 * the wild change, the combos and the mode checks in that order. In free spins each wild in view
 * starts a pass that sends sparks to the characters in view and turns them into wilds. The passes
 * run as separate routines, and the finish waits for them through the flag
 * _waitingForWildChangeComplete.
 */
#include "game/slots/themes/carnival/SlotsCarnival.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/routines/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/Tarvo_Utility.h"
#include "game/slots/core/IconIds.h"
#include "game/slots/core/ModeNames.h"
#include "game/slots/core/UIInGame.h"

namespace {
// IsCharacter reads exactly these two entries, so a third id needs a change there too.
constexpr int CHARACTERS[] = {1, 2};

// The reels' icons in view, top row first, with where they stand.
template <class Visit>
void ForEachViewIcon(const std::vector<Reel*>& reels, Visit visit) {
    for (std::size_t reel = 0; reel < reels.size(); ++reel) {
        for (int row = 0; row < reels[reel]->QuantityViewIcons(); ++row) {
            if (engine::GameObject* icon = reels[reel]->ViewIcon(row)) visit(static_cast<int>(reel), row, *icon);
        }
    }
}

// The icon's name carries its id: atoi reads the leading digits and gives 0 for a name without
// any.
int IdOf(const engine::GameObject& icon) { return std::atoi(icon.Name().c_str()); }
}  // namespace

bool SlotsCarnival::IsCharacter(int id) { return id == CHARACTERS[0] || id == CHARACTERS[1]; }

void SlotsCarnival::InitStateReels() {
    Slots::InitStateReels();
    QuickWildsChange();
}

// Does at once, without sparks, what ChangeOneWild does over time.
void SlotsCarnival::QuickWildsChange() {
    if (!reelController) return;
    ForEachViewIcon(reelController->FreespinReels(), [this](int reel, int row, engine::GameObject& icon) {
        if (IsCharacter(IdOf(icon))) UpdateOneIcon(IconIds::WILD, reel, row, SlotType::FreeSpin);
    });
}

engine::Routine SlotsCarnival::InitSpin() {
    Busy busy(*this);
    co_await Slots::InitSpin();
    if (!reelController) co_return;
    const int reels = static_cast<int>(reelController->CurrentReels().size());
    for (int reel = 0; reel < reels; ++reel) CheckMultIcons(reel);
}

void SlotsCarnival::CheckMultIcons(int indexReel) {
    if (!reelController) return;
    const std::vector<Reel*> reels = reelController->CurrentReels();
    if (indexReel < 0 || static_cast<std::size_t>(indexReel) >= reels.size()) return;
    Reel& reel = *reels[static_cast<std::size_t>(indexReel)];
    const std::vector<int> icons = reelController->GetViewIcons(indexReel, flow.currentReels);
    for (const Tarvo_Utility::RepeatSegment& run : Tarvo_Utility::RepeatValues(icons, CHARACTERS, -1)) {
        engine::GameObject* top = reel.ViewIcon(run.startIndex);
        // Skips the hide below as well, so a run without a tall picture keeps its cards in view.
        if (!top || top->ChildCount() == 0) continue;
        if (auto* picture = top->Child(0).GetComponent<engine::Image>()) {
            // A run from row 0 to row 2 counts 2 - 0 + 1 = 3 rows: the icon in row 0 shows the
            // tall picture, and the cards of rows 1 and 2 are hidden to make room for it.
            picture->fillAmount = CheckFillAmount(run.finishIndex - run.startIndex + 1);
        }
        reel.HideCards(run.startIndex + 1, run.finishIndex, 0);
    }
}

engine::Routine SlotsCarnival::FinishSpinCoroutine() {
    Busy busy(*this);
    co_await StartSlotLogic();
    // Starts the passes without waiting for them to end; the loop below does that, so the combos
    // show only once the flag is cleared. With no wild in view the flag stays off and the loop
    // ends at once.
    co_await CheckWildMultiplyMechanic();
    while (_waitingForWildChangeComplete) co_await engine::NextFrame();
    if (linesController) linesController->ShowCombo();
    co_await CheckFreespinState(1);
    co_await CheckStandardState();
    if (UIInGame* ui = UI()) ui->SetSpinInteractable(true);
    co_await EndOfSpin();
}

engine::Routine SlotsCarnival::CheckWildMultiplyMechanic() {
    if (!flow.CurrentIs(ModeNames::FREESPINS) || !reelController) co_return;
    for (Reel* reel : reelController->FreespinReels()) {
        for (const int id : reel->ViewIds()) {
            if (id != IconIds::WILD) continue;
            // Raised before the pass starts, so that the finish cannot run past it.
            _waitingForWildChangeComplete = true;
            StartRoutine(ShowNewWilds());
            co_await engine::NextFrame();
        }
    }
}

engine::Routine SlotsCarnival::ShowNewWilds() {
    if (!reelController) co_return;
    ++_passes;
    const engine::Vec2 start = GetStartPosition();
    ForEachViewIcon(reelController->FreespinReels(), [this, start](int reel, int row, engine::GameObject& icon) {
        if (IsCharacter(IdOf(icon))) StartRoutine(ChangeOneWild(reel, row, start));
    });
    co_await engine::WaitForSeconds(PASS_SECONDS);
    _waitingForWildChangeComplete = false;
    --_passes;
}

engine::Vec2 SlotsCarnival::GetStartPosition() const {
    std::vector<engine::Vec2> wilds;
    if (!reelController) return {};
    ForEachViewIcon(reelController->FreespinReels(), [&wilds](int, int, engine::GameObject& icon) {
        if (IdOf(icon) == IconIds::WILD) wilds.push_back(icon.transform.WorldPosition());
    });
    if (wilds.empty()) return {};
    engine::Vec2 choice = wilds.front();
    // A later wild takes over when it stands nearer to zero on either axis: after (300, 100), a
    // wild at (-100, 400) wins on x alone.
    for (const engine::Vec2 at : wilds) {
        if (std::abs(at.x) < std::abs(choice.x) || std::abs(at.y) < std::abs(choice.y)) choice = at;
    }
    return choice;
}

engine::Routine SlotsCarnival::ChangeOneWild(int reelIndex, int row, engine::Vec2 traceStartPos) {
    const std::vector<Reel*> reels = reelController->FreespinReels();
    engine::GameObject* icon = static_cast<std::size_t>(reelIndex) < reels.size()
        ? reels[static_cast<std::size_t>(reelIndex)]->ViewIcon(row)
        : nullptr;
    if (!icon) co_return;
    const engine::Vec2 target = icon->transform.WorldPosition();
    engine::GameObject& layer = effectsLayer ? *effectsLayer : Owner();
    // Held as Refs, because the emitters may be destroyed during the waits below; each is tested
    // again before it is used.
    engine::Ref<engine::ParticleEmitter> burst;
    engine::Ref<engine::ParticleEmitter> trace;
    if (wildChangeParticles) {
        burst = wildChangeParticles(layer);
        burst->Owner().transform.SetWorldPosition(target);
    }
    if (wildTraceParticles) {
        trace = wildTraceParticles(layer);
        trace->Owner().transform.SetWorldPosition(traceStartPos);
        trace->Play();
        engine::Tweens::MoveWorld(trace->Owner(), target, TRACE_SECONDS);
    }
    // The waits set the order: the trail arrives and stops, the burst plays, and the icon is
    // swapped while the burst is on it. The emitters then stay for BURST_SECONDS, so that their
    // last sparks can fade before the objects are destroyed.
    co_await engine::WaitForSeconds(TRACE_SECONDS);
    if (trace) trace->Stop();
    if (burst) burst->Play();
    co_await engine::WaitForSeconds(CHANGE_SECONDS);
    UpdateOneIcon(IconIds::WILD, reelIndex, row, SlotType::FreeSpin);
    co_await engine::WaitForSeconds(BURST_SECONDS);
    if (burst) engine::GameObject::Destroy(burst->Owner());
    if (trace) engine::GameObject::Destroy(trace->Owner());
}
