#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Image.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "game/ui/BaseUI.h"

class Info;

// The UI root of a machine scene: balances, bet, current win, free-spin and
// respin counts, level bar; the spin, auto-spin and bet buttons the
// controller binds; the paytable and lobby buttons; and the machine's
// announcement popups (big win, free spins, bonus game, bonus win) played in
// queue order. It also counts a win into the balance, never past the
// player's real balance.
class UIInGame : public BaseUI<UIInGame> {
public:
    static constexpr float BIG_WIN_SECONDS = 4;
    static constexpr float FREE_SPINS_SECONDS = 3;
    static constexpr float BONUS_POPUP_SECONDS = 2;
    static constexpr float BONUS_WIN_SECONDS = 2;

    engine::Ref<engine::GameObject> gameUICanvas;
    engine::Ref<engine::GameObject> bigWin;
    engine::Ref<engine::Text> bigWinValue;
    engine::Ref<engine::Text> bigWinTitle;
    engine::Ref<engine::ParticleEmitter> bigWinParticles;
    engine::Ref<engine::GameObject> freeSpins;
    engine::Ref<engine::Text> freeSpinsPopupCount;
    engine::Ref<engine::GameObject> bonusPopup;
    engine::Ref<engine::GameObject> bonusWinPopup;
    engine::Ref<engine::Text> bonusWinText;
    engine::Ref<engine::Button> addBet;
    engine::Ref<engine::Button> reduceBet;
    engine::Ref<engine::Button> spin;
    engine::Ref<engine::Text> spinCaption;
    engine::Ref<engine::Button> autoBtn;
    engine::Ref<engine::Image> autoBtnFace;
    engine::Ref<engine::Text> balanceTextValue;
    engine::Ref<engine::Text> cristalBalanceTextValue;
    engine::Ref<engine::GameObject> freeSpinsText;
    engine::Ref<engine::Text> freeSpinsCountText;
    engine::Ref<engine::GameObject> reSpinsText;
    engine::Ref<engine::Text> reSpinsCount;
    engine::Ref<engine::Text> curreBet;
    engine::Ref<engine::Text> winValueText;
    engine::Ref<engine::GameObject> WinGO;
    engine::Ref<engine::Button> infoButton;
    engine::Ref<engine::Button> closeSlot;
    engine::Ref<engine::Button> shopButton;
    engine::Ref<Info> info;
    engine::Ref<engine::Image> sliderPB;
    engine::Ref<engine::Text> textLevelPB;
    engine::Ref<engine::ParticleEmitter> coinsAnimation;

    void SetBetText(int bet);
    void UpdateBalance(std::int64_t targetValue);
    void UpdateBalance();
    // The bet is off the balance, now `balance`: a figure above it comes down
    // at once, and counts stay under it until the spin's win is settled (the
    // server's answer brings the win before the reels show it).
    void TakeBet(std::int64_t balance);
    // The spin is settled: counts may reach the player's balance again.
    void SettleBalance() { _settling.reset(); }
    std::int64_t CountCeiling() const override;
    void ShowCurrentWin(std::int64_t value);
    void ShowFreespinCount();
    void HideFreespinCount();
    void ShowRespinCount();
    void HideRepsinCount();
    void SetSpinButtonSkin(const std::string& mode);
    void SetAutoSpinLook(bool on);
    void SetSpinInteractable(bool interactable);
    void OpenGameUI();
    void ShowNoMoney();
    void UpdateProgressBar();
    void CloseSlot();

    // A win is being counted into the balance.
    bool CountingBalance() const { return _countingBalance; }

    // The celebration of a big win, its title and coins by the win's size
    // against the bet it was played at.
    void ShowBigWin(std::int64_t winValue, int appliedBet, std::function<void()> callback);
    void ShowFreeSpinPopup();
    void ShowBonusGamePopup(std::function<void()> callback);
    void ShowBonusWinPopup(std::function<void()> callback);

protected:
    void Start() override;
    void OnUpdateData() override;

private:
    // Shows `popup` in its queue turn for `seconds` of real time, then hides
    // it and runs `done`.
    void QueueTimed(engine::Ref<engine::GameObject> popup, float seconds, std::function<void()> onShow,
                    std::function<void()> done);
    static std::int64_t ReadNumber(const std::string& text);
    void StopBalanceCount();
    // The label shows `value` now; a running count stops.
    void WriteBalance(std::int64_t value);
    engine::Routine CountBalance(std::int64_t from, std::int64_t to);

    std::optional<engine::RoutineHandle> _balanceCount;
    std::optional<engine::RoutineHandle> _winCount;
    bool _countingBalance = false;
    std::optional<std::int64_t> _settling;  // the balance after the bet of a spin not yet settled
};
