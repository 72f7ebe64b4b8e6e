/*
 * Adds bonus, respin and free-spin rules to the common slot flow. NextModeOf picks the next mode
 * from the server's result, and the balance and win updates then consult the flow's current and
 * next modes to decide whether they may act. The coroutines wait for the base class and the
 * feature checks in sequence, so each feature finishes before the next step starts.
 */
#include "game/slots/themes/vikings/SlotsVikings.h"

#include "game/foundation/AudioManager.h"
#include "game/net/ServerInfo.h"
#include "game/slots/core/ModeNames.h"
#include "game/slots/core/ReelsChangeAnim.h"
#include "game/slots/core/UIInGame.h"

// The order sets the priority: lack of money ends in the standard mode whatever else was won, then
// the bonus comes before respins and respins before free spins. A result with rsMode set and fsCnt
// 5 therefore plays its respins first.
ModeRules::Decision SlotsVikings::NextModeOf(const SpinResult& result) {
    if (result.type == SpinResult::SHORT_MONEY) return {std::string(ModeNames::STANDARD), true};
    const ModesHolder modes = result.nextModes.value_or(ModesHolder{});
    if (modes.bonus) return {std::string(ModeNames::BONUS), false};
    if (modes.rsMode) return {std::string(ModeNames::RESPINS), false};
    if (modes.fsCnt > 0) return {std::string(ModeNames::FREESPINS), false};
    return {std::string(ModeNames::STANDARD), false};
}

// Returns exactly one text per child, so callers can index by child. Zero pays and children beyond
// the list stay blank: pays 0, 0, 5 with four children give blank, blank, 5, blank.
std::vector<std::string> SlotsVikings::IndicatorTexts(const std::vector<int>& pays, std::size_t children) {
    std::vector<std::string> texts(children);
    for (std::size_t c = 0; c < children && c < pays.size(); ++c) {
        if (pays[c] != 0) texts[c] = std::to_string(pays[c]);
    }
    return texts;
}

void SlotsVikings::Start() {
    Slots::Start();
    if (freespinLogic) {
        freespinLogic->OnShow = [] {
            if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(Sound::Freespins);
        };
    }
}

void SlotsVikings::OnDestroy() {
    // Takes back the handler set in Start, so a logic that outlives this machine no longer calls
    // it.
    if (freespinLogic) freespinLogic->OnShow = nullptr;
    Slots::OnDestroy();
}

std::string SlotsVikings::GetNextMode() {
    // The result is dereferenced untested, so this may only be called once a spin's result is
    // there.
    const ModeRules::Decision decision = NextModeOf(*Result());
    if (decision.noMoney) {
        if (UIInGame* ui = UI()) ui->ShowNoMoney();
    }
    return decision.nextMode;
}

bool SlotsVikings::NeedShowRespin() const {
    const SpinResult* result = Result();
    return result && result->nextModes && result->nextModes->rsMode;
}

bool SlotsVikings::IsBonusGame() const {
    const SpinResult* result = Result();
    return result && result->bonusWin > 0;
}

void SlotsVikings::UpdateBalance(std::int64_t) {
    // The passed amount is ignored and the base gets 0. While another feature is still to come the
    // balance is left alone, except in the bonus mode.
    if (flow.CurrentIs(ModeNames::BONUS) || flow.NextIs(ModeNames::STANDARD)) Slots::UpdateBalance(0);
}

void SlotsVikings::UpdateCurrentWin(std::int64_t win, bool isTotalWin) {
    if (flow.CurrentIs(ModeNames::BONUS)) {
        // The board game's win is the server's, whatever the presentation counted.
        flow.currentWin = Result()->bonusWin;
        if (UIInGame* ui = UI()) ui->ShowCurrentWin(flow.currentWin);
        return;
    }
    // With a bonus or respins up next the win display is left as it is.
    if (!flow.NextIs(ModeNames::STANDARD) && !flow.NextIs(ModeNames::FREESPINS)) return;
    Slots::UpdateCurrentWin(win, isTotalWin);
}

void SlotsVikings::InitSlot() {
    Slots::InitSlot();
    SetFreespinIndicator();
}

void SlotsVikings::SetFreespinIndicator() {
    // Needs the machine's record to be loaded, as neither the instance nor slotData is tested.
    const SlotDto& record = *ServerInfo::Instance()->slotData;
    const auto row = record.pays.find(FREE_SPIN_ICON);
    if (row == record.pays.end()) return;
    for (const auto& indicator : FreeSpinIndicators) {
        const std::vector<std::string> texts = IndicatorTexts(row->second, indicator.size());
        for (std::size_t c = 0; c < indicator.size(); ++c) {
            if (indicator[c]) indicator[c]->text = texts[c];
        }
    }
}

// Tells respins won during free spins from ordinary ones by the free spins that remain.
bool SlotsVikings::IsRespinModeOnFreespinReels() const {
    const SpinResult* result = Result();
    return flow.CurrentIs(ModeNames::RESPINS) && result && result->nextModes && result->nextModes->fsCnt > 0;
}

engine::Routine SlotsVikings::ResumeFeatures() {
    // The ship stands upright until it turns to where the last spin left it.
    ServerInfo::Instance()->spinData->shipPos = -1;
    // Comes after shipPos is overwritten in the shared spin data, so a logic reading it there
    // finds -1, a place for which ShipCourse has no angle.
    if (slotLogic) slotLogic->StartLogic();
    // Respins resumed inside free spins show the free-spin count instead of their own, unless the
    // flow goes straight to the free spins.
    if (IsRespinModeOnFreespinReels() && !flow.NextIs(ModeNames::FREESPINS)) {
        if (UIInGame* ui = UI()) {
            ui->HideRepsinCount();
            ui->ShowFreespinCount();
        }
        if (ReelsChangeAnim* slide = ReelsChangeAnim::Instance()) slide->ChangeReelsAnimation(false);
    }
    co_await CheckRespinState();
}

engine::Routine SlotsVikings::SpinReels(SpinMode spinMode) {
    const bool leavingRespins = flow.NextIs(ModeNames::STANDARD) || flow.NextIs(ModeNames::FREESPINS);
    // The respin display is hidden before the base starts the reels, and only when the coming mode
    // is standard or free spins, so it stays up between respins.
    if (leavingRespins && RespinController) RespinController->HideRespins();
    co_await Slots::SpinReels(spinMode);
}

bool SlotsVikings::FeaturesAtRest() const {
    // A logic or bonus game that is not set counts as at rest, so its absence cannot hold up the
    // flow.
    return (!slotLogic || slotLogic->Ready()) && (!bonusGame || bonusGame->AtRest());
}

// Each check is awaited before the next begins, so respins are dealt with ahead of free spins, as
// in NextModeOf.
engine::Routine SlotsVikings::FeatureChecks() {
    co_await CheckRespinState();
    co_await CheckFreespinState(1);
    co_await CheckStandardState();
}

engine::Routine SlotsVikings::FinishSpinCoroutine() {
    // The base's finish has to complete first, so the slot logic starts only after it.
    co_await Slots::FinishSpinCoroutine();
    co_await StartSlotLogic();
}
