/*
 * Runs the Sisters machine on top of the common Slots flow: it opens tall sister pictures on the
 * standard reels, lights the lamps before a win's combinations and holds free spins back until the
 * wheel has been shown. NeedShowFreespin is the shared test for the wheel, used on resuming, at
 * the end of a spin and before an automatic spin. The wheel reports back through OnShow and
 * OnClose, and closing it starts the free spins. Handlers hold a Ref to the controller and test it
 * before use.
 */
#include "game/slots/themes/sisters/SlotsSisters.h"

#include <array>

#include "engine/routines/Waits.h"
#include "game/foundation/Tarvo_Utility.h"
#include "game/net/ServerInfo.h"
#include "game/slots/core/ModeNames.h"
#include "game/slots/core/ReelsChangeAnim.h"
#include "game/slots/core/UIInGame.h"
#include "game/slots/themes/sisters/SummerWinterGirl.h"
#include "game/slots/themes/sisters/WinterFreespin.h"
#include "game/slots/themes/sisters/WinterSlotLogic.h"

namespace {
constexpr std::array<int, 2> SISTER_CARDS{1, 2};
}  // namespace

void SlotsSisters::OnEnable() {
    Slots::OnEnable();
    ListenToWheel();
}

// Called from both OnEnable and Start. Assigning replaces the handler, so a second call doesn't
// make OnShow fire twice.
void SlotsSisters::ListenToWheel() {
    if (!freespinLogic) return;
    engine::Ref<SlotsSisters> self(*this);
    freespinLogic->OnShow = [self] {
        if (self) self->OnShowFreespin();
    };
}

void SlotsSisters::OnDisable() {
    if (freespinLogic) freespinLogic->OnShow = {};
    Slots::OnDisable();
}

void SlotsSisters::Start() {
    Slots::Start();
    // The scene may link the wheel after the controller was enabled.
    ListenToWheel();
    if (!linesController) return;
    engine::Ref<SistersLampAnimation> lit = lamps;
    // The lamps light as a win is shown, before its combinations.
    linesController->beforeCombos = [lit] {
        // Read when the handler runs, not when it is set, so each win uses its own result.
        const SpinResult* result = Result();
        if (lit && result && result->win > 0) lit->ShowLamps(result->sisterLights);
    };
}

// OnClose is set for each showing and cleared again on closing, so it is in place only from a show
// to its close.
void SlotsSisters::OnShowFreespin() {
    if (!freespinLogic) return;
    engine::Ref<SlotsSisters> self(*this);
    freespinLogic->OnClose = [self] {
        if (self) self->OnCloseFreespin();
    };
}

// Calls the base CheckAutoSpin on purpose. NeedShowFreespin still holds for the result that won
// the wheel, so this class's own version would go on keeping the free spins back.
void SlotsSisters::OnCloseFreespin() {
    ShowFreespinCount();
    if (freespinLogic) freespinLogic->OnClose = {};
    // The wheel is done: the common rule lets the free spins start by themselves.
    Slots::CheckAutoSpin();
}

void SlotsSisters::InitStateReels() {
    Slots::InitStateReels();
    // The machine opens in the season of the last spin.
    if (auto* logic = dynamic_cast<WinterSlotLogic*>(slotLogic.Get())) logic->ChangeBackground(false, 0);
}

engine::Routine SlotsSisters::InitSpin() {
    co_await Slots::InitSpin();
    if (!reelController) co_return;
    // The opening reels are already in place, so each is checked here; later ones are checked as
    // OnUpdateReel reports them.
    for (std::size_t i = 0; i < reelController->StandardReels().size(); ++i) CheckMultGirls(static_cast<int>(i));
}

engine::Routine SlotsSisters::ResumeFeatures() {
    // The wheel won before the machine was left waits for its press.
    if (flow.NextIs(ModeNames::FREESPINS) && NeedShowFreespin() && freespinLogic) freespinLogic->ShowFreespin();
    // The only co_await here, and so what makes this function a coroutine; it gives up one frame
    // whether or not the wheel was shown.
    co_await engine::NextFrame();
}

void SlotsSisters::BeforeSpinState(SpinMode spinMode) {
    if (slotLogic) {
        if (spinMode == SpinMode::Fast) {
            slotLogic->FastHide();
        } else {
            slotLogic->Hide();
        }
    }
    ReelsChangeAnim* slide = ReelsChangeAnim::Instance();
    if (!slide) return;
    engine::Ref<SlotLogic> logic = slotLogic;
    // Back on the standard reels, the season's background returns with its sound.
    slide->ChangeReelsAnimation(true, [logic] {
        if (logic) logic->SpecialLogic();
    });
}

void SlotsSisters::OnUpdateReel(int indexReel) {
    if (flow.currentReels == TypeReel::Standard) CheckMultGirls(indexReel);
}

// Opens one tall picture per run of a sister card. For a column 1, 1, 1, 5 the run is rows 0 to 2:
// the icon in row 0 gets a fill of three rows, and the cards in rows 1 and 2 are hidden beneath
// it.
void SlotsSisters::CheckMultGirls(int indexReel) {
    if (!reelController) return;
    const std::vector<Reel*> reels = reelController->StandardReels();
    if (indexReel < 0 || static_cast<std::size_t>(indexReel) >= reels.size()) return;
    Reel& reel = *reels[static_cast<std::size_t>(indexReel)];
    const std::vector<int> icons = reelController->GetViewIcons(indexReel, TypeReel::Standard);
    for (const auto& run : Tarvo_Utility::RepeatValues(icons, SISTER_CARDS, -1)) {
        if (engine::GameObject* icon = reel.ViewIcon(run.startIndex)) {
            if (auto* girl = icon->GetComponentInChildren<SummerWinterGirl>(); girl && girl->cardImage) {
                girl->cardImage->fillAmount = static_cast<float>(run.finishIndex - run.startIndex + 1) * FILL_PER_ROW;
            }
        }
        reel.HideCards(run.startIndex + 1, run.finishIndex, 0);
    }
}

// ShowCombo is started but not awaited, so the spin button comes back while the combinations still
// play. CheckFreespinState waits for them only when the wheel or the change back to standard is
// due.
engine::Routine SlotsSisters::FinishSpinCoroutine() {
    Busy busy(*this);
    co_await StartSlotLogic();
    if (linesController) linesController->ShowCombo();
    if (UIInGame* ui = UI()) ui->SetSpinInteractable(true);
    co_await CheckFreespinState(1);
    co_await CheckStandardState();
    co_await EndOfSpin();
}

// Polls once a frame; without a lines controller it ends at once.
engine::Routine SlotsSisters::WaitForWinDisplay() {
    while (linesController && !linesController->IsComplete()) co_await engine::NextFrame();
}

// Takes one of two paths after the win display: the wheel if it is due, otherwise the slide back
// when free spins give way to the standard mode. `delayToStandardReel`, in seconds, applies to the
// second path alone.
engine::Routine SlotsSisters::CheckFreespinState(float delayToStandardReel) {
    Busy busy(*this);
    if (NeedShowFreespin()) {
        co_await WaitForWinDisplay();
        co_await engine::WaitForSeconds(WHEEL_AFTER_WIN_SECONDS);
        if (freespinLogic) freespinLogic->ShowFreespin();
    } else if ((flow.CurrentIs(ModeNames::FREESPINS) || flow.currentReels == TypeReel::Freespin) &&
               flow.NextIs(ModeNames::STANDARD)) {
        co_await WaitForWinDisplay();
        co_await engine::WaitForSeconds(delayToStandardReel);
        if (ReelsChangeAnim* slide = ReelsChangeAnim::Instance()) slide->ChangeReelsAnimation(false);
    }
    co_await engine::NextFrame();
}

void SlotsSisters::CheckAutoSpin() {
    if (flow.isSpin) return;
    const bool standardAuto =
        flow.activeAutoSpin && flow.CurrentIs(ModeNames::STANDARD) && flow.NextIs(ModeNames::STANDARD);
    // Free spins go on by themselves, but not while a wheel is due: then OnCloseFreespin starts
    // them.
    const bool freeSpinsGoOn = flow.NextIs(ModeNames::FREESPINS) && !NeedShowFreespin();
    if (standardAuto || freeSpinsGoOn) {
        Spin(SpinMode::Normal);
        return;
    }
    // Coming back to standard from another mode ends auto spin, so it doesn't resume by itself
    // after free spins.
    if (!flow.CurrentIs(ModeNames::STANDARD) && flow.NextIs(ModeNames::STANDARD)) SetActiveAutoSpin(false);
}

// True for free spins just won from another mode, or won again during free spins, where a
// sisterBonusFs of -1 means no wheel. Either way fsCnt must be above zero. In free spins with -1
// the answer is false, and CheckAutoSpin spins on.
bool SlotsSisters::NeedShowFreespin() const {
    const SpinResult* result = Result();
    if (!result || !result->nextModes || result->nextModes->fsCnt <= 0) return false;
    const bool won = !flow.CurrentIs(ModeNames::FREESPINS) && flow.NextIs(ModeNames::FREESPINS);
    const bool wonAgain = flow.CurrentIs(ModeNames::FREESPINS) && result->sisterBonusFs != -1;
    return won || wonAgain;
}

// A wheel that is open but not turning counts as at rest, as it may be waiting for its press. A
// missing slot logic counts as ready.
bool SlotsSisters::FeaturesAtRest() const {
    const auto* wheel = dynamic_cast<const WinterFreespin*>(freespinLogic.Get());
    if (wheel && wheel->Spinning()) return false;
    return !slotLogic || slotLogic->Ready();
}
