/*
 * Drives the machine scene's labels, buttons and popups from the player model and the server's
 * last answer. The balance label has two kinds of writer: direct writes, which stop a running
 * count first, and CountBalance, which moves the figure over time. `_settling` caps the count
 * between the bet and the settled spin. Popups go through QueueTimed, which shows one, waits,
 * hides it, runs its callback and then tells the queue it is done.
 */
#include "game/slots/core/UIInGame.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "game/economy/NoMoneyPopup.h"
#include "game/economy/Player.h"
#include "game/economy/Purchasing.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/Tarvo_Utility.h"
#include "game/foundation/Tarvotween.h"
#include "game/net/ServerInfo.h"
#include "game/services/GARequests.h"
#include "game/slots/core/Info.h"
#include "game/slots/core/ModeNames.h"
#include "game/slots/core/SlotEvents.h"
#include "game/slots/core/WinTier.h"
#include "game/startup/SceneController.h"
#include "game/ui/ShopTab.h"

namespace {
const PlayerModel& PlayerData() { return Player::Instance()->Model(); }

// Null until an answer with next modes has arrived. The counters below read that as zero spins
// left.
const ModesHolder* Modes() {
    const ServerInfo* info = ServerInfo::Instance();
    return info && info->spinData && info->spinData->nextModes ? &*info->spinData->nextModes : nullptr;
}

void Play(Sound sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(sound);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

void UIInGame::Start() {
    if (Purchasing* purchasing = Purchasing::Instance()) purchasing->GetShopItems();
    // The handlers hold this Ref and test it on each click, so a click does nothing once it is
    // empty.
    engine::Ref<UIInGame> self(*this);
    if (shopButton)
        shopButton->onClick.Subscribe([self] {
            if (self) self->OpenShop(static_cast<int>(ShopTab::Coins));
        });
    if (closeSlot)
        closeSlot->onClick.Subscribe([self] {
            if (self) self->CloseSlot();
        });
    if (infoButton)
        infoButton->onClick.Subscribe([self] {
            if (self && self->info) self->info->Show();
        });
    OnUpdateData();
    // No spin is known yet: the machine asks for its last one as it opens.
    ShowCurrentWin(0);
}

void UIInGame::OnUpdateData() {
    const PlayerModel& player = PlayerData();
    // The balance label is skipped while `instaUpdateBallance` is off, whereas the crystal balance
    // and the level bar are refreshed regardless.
    if (balanceTextValue && instaUpdateBallance) {
        balanceTextValue->text = Tarvo_Utility::FormatStringNumberWithSpace(player.Balance());
    }
    if (cristalBalanceTextValue) {
        cristalBalanceTextValue->text = Tarvo_Utility::FormatStringNumberWithSpace(player.CristalBalance());
    }
    UpdateProgressBar();
}

void UIInGame::UpdateProgressBar() {
    const PlayerModel& player = PlayerData();
    if (sliderPB) sliderPB->fillAmount = Tarvo_Utility::CalcLevelBar(player.Level(), player.Expirience());
    if (textLevelPB) textLevelPB->text = std::to_string(player.Level()) + " level";
}

void UIInGame::SetBetText(int bet) {
    if (curreBet) curreBet->text = std::to_string(bet);
}

// A stopped routine never reaches the lines after its co_await, so the flag and handle that
// CountBalance would have cleared are cleared here.
void UIInGame::StopBalanceCount() {
    if (_balanceCount) StopRoutine(*_balanceCount);
    _balanceCount.reset();
    _countingBalance = false;
    instaUpdateBallance = true;
}

// CountingBalance() holds for as long as this runs, which is how TakeBet knows whether a count is
// under way.
engine::Routine UIInGame::CountBalance(std::int64_t from, std::int64_t to) {
    _countingBalance = true;
    co_await ValueAnimation(balanceTextValue, from, to, 1.2f, 0.8f);
    _countingBalance = false;
    _balanceCount.reset();
}

// The cap is lifted before the write, so later counts may rise to the full balance again.
void UIInGame::UpdateBalance(std::int64_t targetValue) {
    SettleBalance();
    WriteBalance(targetValue);
}

void UIInGame::WriteBalance(std::int64_t value) {
    StopBalanceCount();
    if (balanceTextValue) balanceTextValue->text = Tarvo_Utility::FormatStringNumberWithSpace(value);
}

// The lower of the two figures wins: a base ceiling of 1500 with 900 left after the bet gives 900
// until SettleBalance clears the cap.
std::int64_t UIInGame::CountCeiling() const {
    const std::int64_t balance = UIRoot::CountCeiling();
    return _settling ? std::min(balance, *_settling) : balance;
}

// The cap is set first, so it holds for a count already running. That count is not stopped: with a
// balance of 900, a label at 950 drops to 900, while one at 700 is left to go on rising.
void UIInGame::TakeBet(std::int64_t balance) {
    _settling = balance;
    if (!CountingBalance()) return WriteBalance(balance);
    if (balanceTextValue && ReadNumber(balanceTextValue->text) > balance) {
        balanceTextValue->text = Tarvo_Utility::FormatStringNumberWithSpace(balance);
    }
}

// Skips everything but digits and the minus sign, so the spaces put in by the number formatting do
// no harm: "12 500" reads as 12500. Empty text reads as 0.
std::int64_t UIInGame::ReadNumber(const std::string& text) {
    std::int64_t value = 0;
    bool negative = false;
    for (const char c : text) {
        if (c == '-') negative = true;
        if (c >= '0' && c <= '9') value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

void UIInGame::UpdateBalance() {
    if (!balanceTextValue || !winValueText) return;
    // Never counted down from a figure above what the player holds: a count
    // that only rises is held under the balance, whatever bet comes meanwhile.
    const std::int64_t balanceShown = std::min(ReadNumber(balanceTextValue->text), PlayerData().Balance());
    // A win label that already reads zero ends the call here, before any running count is stopped.
    if (!winValueText->text.empty() && ReadNumber(winValueText->text) == 0) return;
    // The running counts give way; the big win's own count goes on.
    StopBalanceCount();
    if (_winCount) StopRoutine(*_winCount);
    _winCount.reset();
    // Read after the old win count has stopped, so the new one carries on from the figure left on
    // the label.
    const std::int64_t winShown = ReadNumber(winValueText->text);
    _balanceCount = StartRoutine(CountBalance(balanceShown, PlayerData().Balance()));
    _winCount = StartRoutine(ValueAnimation(winValueText, winShown, 0, 0.7f, 0.4f));
    engine::GameObject& balance = balanceTextValue->Owner();
    // A second win may arrive while the label is still swelling. Old tweens are killed and the
    // scale put back to 1 so that the new pair starts clean.
    engine::Tweens::KillTweensOf(balance);
    balance.transform.localScale = {1, 1};
    // The swell starts at 0.7 s and lasts 0.5 s, so it ends at 1.2 s, just as the shrink below
    // begins.
    engine::Tweens::Scale(balance, 1.5f, 0.5f).SetDelay(0.7f);
    engine::Tweens::Scale(balance, 1.0f, 1.0f).SetDelay(1.2f);
    Play(Sound::Win);
    if (coinsAnimation) coinsAnimation->Burst(40);
}

// A win of zero leaves the label blank rather than showing "0", though its object is still
// switched on.
void UIInGame::ShowCurrentWin(std::int64_t value) {
    SetActive(WinGO, true);
    if (winValueText) winValueText->text = value == 0 ? std::string() : std::to_string(value);
}

void UIInGame::ShowFreespinCount() {
    if (!freeSpinsCountText) return;
    SetActive(freeSpinsText, true);
    const ModesHolder* modes = Modes();
    freeSpinsCountText->text = std::to_string(modes ? modes->fsCnt : 0);
}

// The label stays while more than one free spin is left. A count of 1 already hides it.
void UIInGame::HideFreespinCount() {
    const ModesHolder* modes = Modes();
    if (modes && modes->fsCnt > 1) return;
    SetActive(freeSpinsText, false);
}

void UIInGame::ShowRespinCount() {
    const ModesHolder* modes = Modes();
    const int left = modes ? modes->rsCnt : 0;
    // With none left the hiding rules decide, so the label may still stay up after a no-money
    // answer.
    if (left <= 0 || !reSpinsText) return HideRepsinCount();
    SetActive(reSpinsText, true);
    if (reSpinsCount) reSpinsCount->text = std::to_string(left);
}

// Two cases keep the label: the server refused the spin for lack of money, or respins are still
// left. Callers can therefore call this without checking first.
void UIInGame::HideRepsinCount() {
    const ServerInfo* info = ServerInfo::Instance();
    if (info && info->NoMoney()) return;
    const ModesHolder* modes = Modes();
    if (modes && modes->rsCnt > 0) return;
    SetActive(reSpinsText, false);
}

// A mode other than these three leaves the caption as it was.
void UIInGame::SetSpinButtonSkin(const std::string& mode) {
    if (!spinCaption) return;
    if (mode == ModeNames::FREESPINS) {
        spinCaption->text = "FREE";
    } else if (mode == ModeNames::RESPINS) {
        spinCaption->text = "RESPIN";
    } else if (mode == ModeNames::STANDARD) {
        spinCaption->text = "SPIN";
    }
}

void UIInGame::SetAutoSpinLook(bool on) {
    if (autoBtnFace) autoBtnFace->color = on ? engine::Color::Rgb(0x808080) : engine::Color::White();
}

void UIInGame::SetSpinInteractable(bool interactable) {
    if (spin) spin->interactable = interactable;
}

void UIInGame::OpenGameUI() {
    if (!gameUICanvas) return;
    // Starts at 96% of full size. The OutBack easing overshoots a little before it settles at 1.
    gameUICanvas->transform.localScale = {0.96f, 0.96f};
    engine::Tweens::Scale(*gameUICanvas, 1.0f, 0.4f).SetEase(engine::EaseType::OutBack);
}

void UIInGame::ShowNoMoney() {
    if (auto* popup = ShowPopup<NoMoneyPopup>()) popup->Show();
}

void UIInGame::CloseSlot() {
    // Switched off before the scene change is asked for, so a second tap cannot ask for it again.
    if (closeSlot) closeSlot->interactable = false;
    SceneController::Instance()->ReturnToLobby();
    GARequests::InteractSlots("CloseSlot");
}

// `onShow` runs once the popup is active. At the end the popup is hidden, `done` runs, and only
// then is the queue told to move on, so the next popup cannot overtake the callback. If this UI is
// gone when the turn comes, neither callback runs.
void UIInGame::QueueTimed(engine::Ref<engine::GameObject> popup, float seconds, std::function<void()> onShow,
                          std::function<void()> done) {
    engine::Ref<UIInGame> self(*this);
    AddQueuePopup(std::make_shared<QueuePopup>([self, popup, seconds, onShow, done](QueuePopup&) {
        if (!self) return;
        SetActive(popup, true);
        if (onShow) onShow();
        Tarvotween::OnDelayEnd(
            *self,
            [self, popup, done] {
                SetActive(popup, false);
                if (done) done();
                if (self) self->OnCompleteQueuePopup();
            },
            seconds);
    }));
}

void UIInGame::ShowBigWin(std::int64_t winValue, int appliedBet, std::function<void()> callback) {
    engine::Ref<UIInGame> self(*this);
    // The tier is fixed when the win is queued, so a bet changed while other popups play does not
    // alter it.
    const WinTier::Tier tier = WinTier::Of(winValue, appliedBet);
    QueueTimed(
        bigWin, BIG_WIN_SECONDS,
        [self, winValue, tier] {
            if (!self) return;
            Play(Sound::BigWin);
            if (self->bigWinTitle) self->bigWinTitle->text = WinTier::Title(tier);
            if (self->bigWinParticles) {
                self->bigWinParticles->rate = WinTier::CoinRate(tier);
                self->bigWinParticles->Play();
            }
            if (self->bigWinValue) {
                // Cleared first so that the figure of an earlier big win does not show before the
                // count begins. The routine's handle is not kept, so UpdateBalance() has no hold
                // on this count.
                self->bigWinValue->text.clear();
                self->StartRoutine(self->ValueAnimation(self->bigWinValue, 0, winValue, 2.0f, 0.2f));
            }
        },
        [self, callback] {
            if (self && self->bigWinParticles) self->bigWinParticles->Stop();
            if (callback) callback();
        });
}

void UIInGame::ShowFreeSpinPopup() {
    engine::Ref<UIInGame> self(*this);
    QueueTimed(
        freeSpins, FREE_SPINS_SECONDS,
        [self] {
            // The count is read when the popup opens, not when it is queued, so it matches the
            // latest answer. OnFreespinShow is raised only after the popup has closed.
            const ModesHolder* modes = Modes();
            if (self && self->freeSpinsPopupCount)
                self->freeSpinsPopupCount->text = std::to_string(modes ? modes->fsCnt : 0);
            Play(Sound::Freespins);
        },
        [] {
            if (SlotEvents* events = SlotEvents::Instance()) events->OnFreespinShow.Invoke();
        });
}

void UIInGame::ShowBonusGamePopup(std::function<void()> callback) {
    QueueTimed(
        bonusPopup, BONUS_POPUP_SECONDS, [] { Play(Sound::BonusGame); },
        [callback] {
            // The event goes out before the caller's callback, so its listeners have been invoked
            // by the time the callback runs.
            if (SlotEvents* events = SlotEvents::Instance()) events->BonusGameEvent.Invoke();
            if (callback) callback();
        });
}

void UIInGame::ShowBonusWinPopup(std::function<void()> callback) {
    engine::Ref<UIInGame> self(*this);
    QueueTimed(
        bonusWinPopup, BONUS_WIN_SECONDS,
        [self] {
            Play(Sound::BigWin);
            const ServerInfo* info = ServerInfo::Instance();
            // Shows 0 when there is no spin data. Like the free-spin count, it is read as the
            // popup opens.
            const std::int64_t win = info && info->spinData ? info->spinData->bonusWin : 0;
            if (self && self->bonusWinText) self->bonusWinText->text = Tarvo_Utility::FormatStringNumberWithSpace(win);
        },
        [self, callback] {
            if (self && self->bonusWinText) self->bonusWinText->text.clear();
            if (callback) callback();
        });
}
