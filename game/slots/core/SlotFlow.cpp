/*
 * Decides from the mode names, the flags and the running win whether a spin may start, what a win
 * does to the balance, and when a feature begins or ends. The caller stores the server's modes
 * here, asks, and acts on the answer. SettleWin and the auto-spin methods change state as they
 * answer, so a second call for the same event can answer differently.
 */
#include "game/slots/core/SlotFlow.h"

#include "game/slots/core/ModeNames.h"

bool SlotFlow::InFeature() const { return CurrentIs(ModeNames::RESPINS) || CurrentIs(ModeNames::FREESPINS); }

bool SlotFlow::SpinAllowed(bool bonusGameActive) const {
    if (isSpin || NextIs(ModeNames::BONUS)) return false;
    if (CurrentIs(ModeNames::BONUS) && bonusGameActive) return false;
    return canSpin;
}

SlotFlow::BalanceCheck SlotFlow::CheckBalance(std::int64_t balance, int bet, std::int64_t gems) const {
    // A balance equal to the bet passes. Short of the bet with standard play next, 4 gems lead to
    // the popup and 5 to the shop.
    if (balance >= bet || !NextIs(ModeNames::STANDARD)) return BalanceCheck::Pass;
    return gems > 4 ? BalanceCheck::OpenShop : BalanceCheck::NoMoneyPopup;
}

void SlotFlow::UpdateCurrentWin(std::int64_t win, bool isTotalWin, bool isBonusGame) {
    const bool keep = isTotalWin && (CurrentIs(ModeNames::STANDARD) || NextIs(ModeNames::STANDARD)) && isBonusGame;
    if (keep) return;
    // From a currentWin of 300, a total of 500 gives 500, while a single win of 500 gives 800.
    currentWin = isTotalWin ? win : currentWin + win;
}

SlotFlow::Settle SlotFlow::SettleWin() {
    const bool standardNow = CurrentIs(ModeNames::STANDARD);
    const bool standardNext = NextIs(ModeNames::STANDARD);
    if (standardNow || standardNext) {
        if (currentWin == 0) return Settle::Nothing;
        currentWin = 0;
        return Settle::CountWin;
    }
    const bool feature =
        CurrentIs(ModeNames::FREESPINS) || CurrentIs(ModeNames::RESPINS) || CurrentIs(ModeNames::BONUS);
    return feature ? Settle::ShowSavedWin : Settle::Nothing;
}

bool SlotFlow::BigWinDue(int appliedBet) const {
    // At a bet of 100 a win of 500 is not big and 501 is; the cast keeps the product in 64 bits.
    return currentWin > 5 * static_cast<std::int64_t>(appliedBet) && NextIs(ModeNames::STANDARD);
}

bool SlotFlow::ClickAutoSpin() {
    autoSpinByFeature = false;
    // On a feature's last step, with standard play next, the button toggles just as it does
    // outside a feature.
    if (!InFeature() || NextIs(ModeNames::STANDARD)) {
        activeAutoSpin = !activeAutoSpin;
        return activeAutoSpin;
    }
    activeAutoSpin = true;
    return false;
}

void SlotFlow::SwitchOnForFeature() {
    // The flag is set only if auto spin was off, so auto spin the player had already switched on
    // is not marked as the feature's.
    if (!activeAutoSpin) autoSpinByFeature = true;
    activeAutoSpin = true;
}

bool SlotFlow::AutoSpinDue(bool bonusGameActive) {
    if (isSpin) return false;
    const bool featureEnded = NextIs(ModeNames::STANDARD) && (InFeature() || CurrentIs(ModeNames::BONUS));
    if (featureEnded || (NextIs(ModeNames::STANDARD) && autoSpinByFeature)) {
        activeAutoSpin = false;
        autoSpinByFeature = false;
    }
    const bool featureGoesOn = (NextIs(ModeNames::FREESPINS) || NextIs(ModeNames::RESPINS)) &&
        !(CurrentIs(ModeNames::BONUS) && bonusGameActive);
    const bool standardAuto = CurrentIs(ModeNames::STANDARD) && NextIs(ModeNames::STANDARD) && activeAutoSpin;
    return featureGoesOn || standardAuto;
}

bool SlotFlow::NeedShowFreespin(bool isBonusGame) const {
    return NextIs(ModeNames::FREESPINS) && !CurrentIs(ModeNames::FREESPINS) && !isBonusGame &&
        currentReels != TypeReel::Freespin;
}

SlotFlow::FreespinStep SlotFlow::FreespinCheck(bool respinsPending) const {
    if (!CurrentIs(ModeNames::FREESPINS) && NextIs(ModeNames::FREESPINS)) return FreespinStep::Enter;
    const bool onFreeSpins = CurrentIs(ModeNames::FREESPINS) || currentReels == TypeReel::Freespin;
    // A bonus game, current or next, leads back to the standard reels only when no respins are
    // pending.
    const bool toStandard =
        NextIs(ModeNames::STANDARD) || ((NextIs(ModeNames::BONUS) || CurrentIs(ModeNames::BONUS)) && !respinsPending);
    return onFreeSpins && toStandard ? FreespinStep::Leave : FreespinStep::Nothing;
}
