#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/slots/core/SlotEnums.h"

// The slot controller's state and decisions, without a scene: the three mode
// names, the win being accumulated, the reel set on screen, the spin and
// auto-spin flags, and every rule that reads only them. The controller
// component asks it and acts.
class SlotFlow {
public:
    enum class BalanceCheck { Pass, OpenShop, NoMoneyPopup };
    // What settling a win does to the balance display.
    enum class Settle { Nothing, CountWin, ShowSavedWin };
    // What the free-spin check after a spin does.
    enum class FreespinStep { Nothing, Enter, Leave };

    std::string previosSlotReelName;
    std::string currentSlotReelName;
    std::string futureSlotReelName;
    std::int64_t currentWin = 0;
    TypeReel currentReels = TypeReel::Standard;
    bool canSpin = false;
    bool isSpin = false;
    bool firstSpinDone = false;
    bool activeAutoSpin = false;
    // Auto spin is on because a feature switched it on, not by the player's
    // choice: it ends with the feature, whatever result ends it.
    bool autoSpinByFeature = false;

    bool CurrentIs(std::string_view mode) const { return currentSlotReelName == mode; }
    bool NextIs(std::string_view mode) const { return futureSlotReelName == mode; }
    // A feature is under way: the current mode is free spins or respins.
    bool InFeature() const;

    // Tested in this order, the balance check last (the caller makes it).
    bool SpinAllowed(bool bonusGameActive) const;
    // Features cost nothing; a standard spin needs the bet. Short of it, the
    // shop opens when the player has more than 4 gems, else the popup shows.
    BalanceCheck CheckBalance(std::int64_t balance, int bet, std::int64_t gems) const;
    // Standard play at rest; not while a bonus game is requested or played
    // (its amounts are the bet it was won at).
    bool CanChangeBet(bool bonusGameActive) const { return NextIs("STANDARD") && !isSpin && !bonusGameActive; }

    // Shows the running total of a feature, or adds a win.
    void UpdateCurrentWin(std::int64_t win, bool isTotalWin, bool isBonusGame);
    // Settling after a spin; CountWin clears currentWin.
    Settle SettleWin();
    // Strictly more than five times the applied bet, and back to standard play.
    bool BigWinDue(int appliedBet) const;

    // The auto-spin button: true when a spin should start now. Whatever it
    // leaves on is the player's own choice.
    bool ClickAutoSpin();
    // Free spins or respins are about to play themselves.
    void SwitchOnForFeature();
    // After a spin or a popup: switches auto spin off when a feature ended,
    // and the feature's own auto spin whenever standard play is next; true
    // when the next spin should start by itself, paid spins only by the
    // player's choice.
    bool AutoSpinDue(bool bonusGameActive);

    // Free spins are due and not yet announced.
    bool NeedShowFreespin(bool isBonusGame) const;
    FreespinStep FreespinCheck(bool respinsPending) const;
};
