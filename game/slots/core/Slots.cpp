/*
 * Runs a machine from loading to rest. The slot record is fetched first, then the last spin, whose
 * modes set up the reels. A press leads through Spin and SpinReels to the state object of the next
 * mode, and the server's answer is stored and then spread by UpdateSlotData before the finishing
 * checks run. The stored spin result and the mode names in flow are shared by these steps, so
 * their order matters. Waits run as routines, and flow.isSpin, _requestInFlight and _busy mark
 * work under way.
 */
#include "game/slots/core/Slots.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/routines/Waits.h"
#include "game/economy/Player.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/Tarvotween.h"
#include "game/net/ServerAction.h"
#include "game/net/ServerInfo.h"
#include "game/net/records/BaseResponsePlayer.h"
#include "game/net/records/RecordReader.h"
#include "game/net/records/RequestBodies.h"
#include "game/services/GARequests.h"
#include "game/slots/core/FreespinState.h"
#include "game/slots/core/ModeNames.h"
#include "game/slots/core/ModeRules.h"
#include "game/slots/core/ReelsChangeAnim.h"
#include "game/slots/core/RespinState.h"
#include "game/slots/core/SlotEvents.h"
#include "game/slots/core/SpinCheck.h"
#include "game/slots/core/StandardState.h"
#include "game/slots/core/UIInGame.h"
#include "game/startup/GameData.h"
#include "game/startup/SceneController.h"
#include "game/startup/SlotsNames.h"
#include "game/ui/ShopTab.h"

namespace {
// Returns a reference to the shared model, so the setters called through it change the player
// everywhere. Player must already exist.
PlayerModel& PlayerData() { return Player::Instance()->Model(); }

void Play(Sound sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(sound);
}
}  // namespace

// The pointer leads into ServerInfo's own record, so storing a new answer changes what it shows.
// It is null until the first result has been stored.
const SpinResult* Slots::Result() {
    const ServerInfo* info = ServerInfo::Instance();
    return info && info->spinData ? &*info->spinData : nullptr;
}

UIInGame* Slots::UI() { return UIInGame::Instance(); }

void Slots::Awake() { Singleton<Slots>::Awake(); }

void Slots::Start() {
    if (!respins.empty()) {
        RespinController.emplace(respins, 0, 0);
        RespinController->report = [this] { GARequests::Respin(ServerInfo::Instance()->slotData->name); };
    }
    if (reelController) {
        // Read through a function at each call, so the reel controller follows flow.currentReels
        // when a slide changes it.
        reelController->currentReels = [this] { return flow.currentReels; };
    }
    if (bonusGame) bonusGame->host = this;
    if (linesController) linesController->host = this;
    if (ReelsChangeAnim* slide = ReelsChangeAnim::Instance()) slide->host = this;
    SetupEvents();
    // Asked here rather than at Awake: an answer fetched while the scene loaded
    // is handed over at once, and the machine it sets up must be wired first.
    Ask(ServerAction::SLOT_DATA, &Slots::OnSlotRecord);
}

void Slots::Ask(std::string_view action, void (Slots::*handle)(const std::optional<std::string>&)) {
    // The answer may come after the machine is gone, so the handler goes through a reference that
    // is tested first.
    const engine::Ref<Slots> self(*this);
    auto forward = [self, handle](const std::optional<std::string>& text) {
        if (self) (self.Get()->*handle)(text);
    };
    auto* scenes = engine::Engine::Current().Scenes().FindObjectOfType<SceneController>();
    // A prefetched answer spares the request. Take gets a copy of forward, because the GET below
    // still needs it when nothing was prefetched.
    if (scenes && scenes->Prefetch().Take(action, GameData::SlotID(), forward)) return;
    ServerInfo::Instance()->GET(action, GameData::SlotID(), *this, std::move(forward));
}

void Slots::OnDestroy() {
    // Each link is cleared only if it still points here, so a machine that has since taken the
    // place of this one keeps its own.
    if (bonusGame && bonusGame->host == this) bonusGame->host = nullptr;
    if (linesController && linesController->host == this) linesController->host = nullptr;
    if (ReelsChangeAnim* slide = ReelsChangeAnim::Instance(); slide && slide->host == this) slide->host = nullptr;
    if (SlotEvents* events = SlotEvents::Instance(); events && _freespinShowSubscription) {
        events->OnFreespinShow.Unsubscribe(*_freespinShowSubscription);
    }
}

void Slots::SetupEvents() {
    SlotEvents* events = SlotEvents::Instance();
    if (!events) return;
    // The handler holds a bare this, so the id is kept for OnDestroy to unsubscribe with.
    _freespinShowSubscription = events->OnFreespinShow.Subscribe([this] {
        engine::Log::Info("On Freespin Show");
        if (ReelsChangeAnim* slide = ReelsChangeAnim::Instance()) slide->ChangeReelsAnimation(false);
    });
}

void Slots::OnSlotRecord(const std::optional<std::string>& text) {
    if (!text) return LeaveUnlessItComesLater("no slot record");
    std::optional<SlotDto> record = RecordReader::Read<SlotDto>(*text);
    if (!record) return LeaveForLobby("the slot record cannot be read");
    ServerInfo::Instance()->slotData = std::move(*record);
    InitSlot();
}

void Slots::InitSlot() {
    const SlotDto& record = *ServerInfo::Instance()->slotData;
    id = std::to_string(record.id);
    nameSlot = record.type;
    GARequests::StartSlot(record.type);
    Ask(ServerAction::LAST_SPIN_DATA, &Slots::OnLastSpin);
}

std::optional<SpinResult> Slots::ReadResult(const std::string& text) {
    std::optional<SpinResult> result = RecordReader::Read<SpinResult>(text);
    // A result without a balance counts as unreadable, so callers never copy a missing balance to
    // the player.
    if (result && !result->hasBalance) {
        engine::Log::Error("Error : SpinResult has no balance");
        return std::nullopt;
    }
    return result;
}

void Slots::OnLastSpin(const std::optional<std::string>& text) {
    if (!text) return LeaveUnlessItComesLater("no last spin");
    std::optional<SpinResult> result = ReadResult(*text);
    if (!result) {
        engine::Log::Error("Error : last spin data can't read from Json");
        return LeaveForLobby("the last spin cannot be read");
    }
    // Cleaning reads the slot record, which is why the last spin is requested only after that
    // record is stored.
    SpinCheck::Clean(*result, *ServerInfo::Instance()->slotData);
    ServerInfo::Instance()->spinData = std::move(*result);
    ShowBalance(Result()->balance);
    StartRoutine(InitSpin());
}

engine::Routine Slots::InitSpin() {
    Busy busy(*this);
    // SetupMachine sets the modes in flow before its only wait, and the checks below read them.
    StartRoutine(SetupMachine());
    if (flow.NextIs(ModeNames::FREESPINS)) {
        if (UIInGame* ui = UI()) {
            ui->HideRepsinCount();
            ui->ShowFreespinCount();
        }
        if (ReelsChangeAnim* slide = ReelsChangeAnim::Instance()) slide->ChangeReelsAnimation(false);
    }
    co_await ResumeFeatures();
    while (!SlotIsOpen()) co_await engine::NextFrame();
    // OpenSlots closes the bonus game as it opens the machine, so a pending bonus game is asked
    // for only once the machine is open.
    if (flow.NextIs(ModeNames::BONUS)) GetBonusGame();
    if (UIInGame* ui = UI()) ui->SetSpinInteractable(true);
    Ready = true;
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->SetSoundOn();
        audio->PlaySound(Sound::WelcomeMassage);
    }
}

engine::Routine Slots::ResumeFeatures() { co_await CheckRespinState(); }

engine::Routine Slots::SetupMachine() {
    if (AudioManager* audio = AudioManager::Instance()) audio->SetSoundOff();
    SetBet();
    // The old current mode is saved before the result overwrites it.
    flow.previosSlotReelName = flow.currentSlotReelName;
    StartRoutine(SetupProgressBar());
    flow.currentSlotReelName = Result()->currMode;
    flow.futureSlotReelName = GetNextMode();
    if (!flow.NextIs(ModeNames::STANDARD)) {
        // A resumed feature is played at the bet that started it.
        ShowBet(Result()->appliedBet);
        // The win collected so far in the feature carries on from the server's saved amount, so
        // later wins are added to it.
        flow.currentWin = Result()->savedWin;
        if (UIInGame* ui = UI()) ui->ShowCurrentWin(flow.currentWin);
    }
    SetSpinButtonSkin(flow.currentSlotReelName);
    // Comes after the modes are set, because the icons first shown depend on the current mode.
    InitStateReels();
    for (Reel* reel : reelController->StandardReels()) {
        reel->OnUpdateIcons.Subscribe([this](int index) { OnUpdateReel(index); });
    }
    for (Reel* reel : reelController->FreespinReels()) {
        reel->OnUpdateIcons.Subscribe([this](int index) { OnUpdateReel(index); });
    }
    // Starts no spin at load: firstSpinDone is still false, so even a resumed feature waits for
    // the first press.
    SetCanSpin(true);
    co_await engine::NextFrame();
}

void Slots::InitStateReels() {
    const SlotDto& record = *ServerInfo::Instance()->slotData;
    const std::vector<SlotType> modes = DeclaredModes();
    const auto declared = [&modes](SlotType mode) {
        return std::find(modes.begin(), modes.end(), mode) != modes.end();
    };
    // The standard strips are loaded whatever the record declares, and the standard state below is
    // also created each time, as it is the fallback for a mode the machine lacks.
    reelController->LoadPoolImages(record, SlotsNames::STANDARD());
    if (declared(SlotType::Respin)) reelController->LoadPoolImages(record, SlotsNames::RESPIN());
    if (declared(SlotType::FreeSpin)) reelController->LoadPoolImages(record, SlotsNames::FREESPIN());
    reelController->SetupReelsStartPositions(imagesToShow);
    _standardSpinState = std::make_unique<StandardState>(*reelController, *this);
    // A mode that is not declared leaves its state null; ChangeSpinStateByNextMode tests for that.
    if (declared(SlotType::FreeSpin)) _freespinSpinState = std::make_unique<FreespinState>(*reelController, *this);
    if (declared(SlotType::Respin)) _respinSpinState = std::make_unique<RespinState>(*reelController, *this);
    reelController->UpdateReels(Result()->offsets, ModeRules::ReelsModeAtStart(flow.currentSlotReelName));
}

engine::Routine Slots::SetupProgressBar() {
    Busy busy(*this);
    for (int frame = 1; frame <= SETUP_FRAMES; ++frame) {
        // Rises in equal steps and reaches exactly 1 in the last frame, when frame equals
        // SETUP_FRAMES.
        setupProgress = static_cast<float>(frame) / SETUP_FRAMES;
        co_await engine::EndOfFrame();
    }
    OpenSlots();
}

void Slots::HideSlots() {
    if (slotParrent) slotParrent->SetActive(false);
    if (gameUIParrent) gameUIParrent->SetActive(false);
}

void Slots::OpenSlots() {
    if (gameUIParrent) gameUIParrent->SetActive(true);
    if (slotParrent) slotParrent->SetActive(true);
    SetSpinButtonSkin(flow.futureSlotReelName);
    if (UIInGame* ui = UI()) {
        ui->HideRepsinCount();
        ui->OpenGameUI();
        ui->SetSpinInteractable(true);
    }
    if (bonusGame) bonusGame->Close();
    // Set last, after the views are active and the bonus game is closed, since InitSpin goes on
    // once the machine counts as open.
    _slotIsOpen = true;
}

std::string Slots::GetNextMode() {
    const ModeRules::Decision decision = ModeRules::NextModeOf(*Result());
    // Reading the next mode can also open the no-money popup, so this is to be called once per
    // stored result.
    if (decision.noMoney) {
        if (UIInGame* ui = UI()) ui->ShowNoMoney();
    }
    return decision.nextMode;
}

void Slots::SetBet() {
    CurrentBets = BetLadder(ServerInfo::Instance()->slotData->bets);
    // The player's bet follows the ladder's current step, so the bet sent to the server and the
    // text shown agree.
    PlayerData().SetBet(CurrentBets.Current());
    if (UIInGame* ui = UI()) ui->SetBetText(CurrentBets.Current());
}

void Slots::ShowBet(int bet) {
    // A bet that the ladder does not have leaves the player's bet and the text as they were.
    if (!CurrentBets.Select(bet)) return;
    PlayerData().SetBet(bet);
    if (UIInGame* ui = UI()) ui->SetBetText(bet);
}

void Slots::ChangeBet(bool add) {
    if (!flow.CanChangeBet(IsBonusGameActive())) return;
    // Moves the ladder one step up or down; if it cannot move, the sound, the analytics event and
    // the player's bet are left alone.
    if (add ? !CurrentBets.Up() : !CurrentBets.Down()) return;
    Play(add ? Sound::BetIncrease : Sound::BetDecrease);
    GARequests::InteractSlots(add ? "BetUp" : "BetDown");
    PlayerData().SetBet(CurrentBets.Current());
    if (UIInGame* ui = UI()) ui->SetBetText(CurrentBets.Current());
}

void Slots::ShowBonusWinPopup(std::function<void()> onClosed) {
    if (UIInGame* ui = UI()) {
        ui->ShowBonusWinPopup(std::move(onClosed));
    } else if (onClosed) {
        // Without a UI there is no popup to close, so the caller's next step runs at once.
        onClosed();
    }
}

std::vector<int> Slots::ViewIconsOnReel(int indexReel) const {
    return reelController ? reelController->GetViewIcons(indexReel, flow.currentReels) : std::vector<int>{};
}

int Slots::Bet() const { return PlayerData().Bet(); }

int Slots::LineSize() const {
    const ServerInfo* info = ServerInfo::Instance();
    return info && info->slotData ? static_cast<int>(info->slotData->lines.size()) : 0;
}

void Slots::SetSpinButtonSkin(const std::string& mode) {
    if (UIInGame* ui = UI()) ui->SetSpinButtonSkin(mode);
}

void Slots::SetCanSpin(bool value) {
    flow.canSpin = value;
    // Allowing spins again can start one at once, when a feature goes on or auto spin is on.
    // Before the first spin this is held back.
    if (value && flow.firstSpinDone) CheckAutoSpin();
}

void Slots::SetActiveAutoSpin(bool value) {
    // Done ahead of the early return, so the feature's mark goes even if auto spin is already off.
    if (!value) flow.autoSpinByFeature = false;
    if (flow.activeAutoSpin == value) return;
    flow.activeAutoSpin = value;
    if (UIInGame* ui = UI()) ui->SetAutoSpinLook(value);
}

void Slots::SpinButton() {
    if (linesController && !linesController->IsComplete()) linesController->BreakAnimation(true);
    // While a spin runs, a press asks for a hard stop and is not counted as a click, so it cannot
    // queue another spin.
    if (flow.isSpin) {
        if (reelController) reelController->HardStopReels();
        return;
    }
    _spinButtonClicked = true;
    StartRoutine(SpinButtonTriggerDelay(CLICKED_SECONDS));
    // Only the first press starts the click routine; further ones just raise the count it will
    // read. One press gives a normal spin, two within the window a fast one.
    if (++spinClicks == 1) StartRoutine(ClickEvent());
    GARequests::InteractSlots("Spin");
}

engine::Routine Slots::SpinButtonTriggerDelay(float time) {
    co_await engine::WaitForSecondsRealtime(time);
    _spinButtonClicked = false;
}

engine::Routine Slots::ClickEvent() {
    // Marks the time between the press and the spin, when flow.isSpin is not yet set, so that
    // AtRest does not report rest.
    _clickPending = true;
    co_await engine::WaitForSecondsRealtime(CLICK_WINDOW_SECONDS);
    _clickPending = false;
    Spin(spinClicks >= 2 ? SpinMode::Fast : SpinMode::Normal);
    // The count is reset only after a second window, so a late press of the same burst does not
    // start another click routine.
    co_await engine::WaitForSecondsRealtime(CLICK_WINDOW_SECONDS);
    spinClicks = 0;
}

void Slots::ClickOnAutoSpinButton() {
    const bool wasOn = flow.activeAutoSpin;
    const bool spinNow = flow.ClickAutoSpin();
    const bool on = flow.activeAutoSpin;
    // ClickAutoSpin has already changed the flag, and SetActiveAutoSpin returns early when nothing
    // changes. Putting the old value back first lets it see the change and update the button: off
    // before and on after gives one call to SetAutoSpinLook.
    flow.activeAutoSpin = wasOn;
    SetActiveAutoSpin(on);
    if (spinNow) Spin(SpinMode::Normal);
    GARequests::InteractSlots("Autospin");
}

bool Slots::CheckBalance() {
    // The flow only decides; the shop or the popup is opened here. Either failure falls through to
    // the lines below, which also end auto spin so that it does not ask again.
    switch (flow.CheckBalance(PlayerData().Balance(), Bet(), PlayerData().CristalBalance())) {
        case SlotFlow::BalanceCheck::Pass:
            return true;
        case SlotFlow::BalanceCheck::OpenShop:
            if (UIInGame* ui = UI()) ui->OpenShop(static_cast<int>(ShopTab::Coins));
            break;
        case SlotFlow::BalanceCheck::NoMoneyPopup:
            if (UIInGame* ui = UI()) ui->ShowNoMoney();
            break;
    }
    GARequests::NoMoney();
    SetActiveAutoSpin(false);
    return false;
}

void Slots::Spin(SpinMode spinMode) {
    // Tested before SpinAllowed, which refuses each spin while the next mode is the bonus game and
    // would otherwise block the repeated request.
    if (_bonusRequestFailed) {
        // The bonus game's request failed: the press asks for the game again.
        GetBonusGame();
        return;
    }
    // The balance comes second because checking it can open the shop or a popup, which must not
    // happen for a press that is not allowed anyway.
    if (!flow.SpinAllowed(IsBonusGameActive()) || !CheckBalance()) return;
    if (ServerSession& session = ServerInfo::Instance()->Session(); !session.IsHasConnect()) {
        engine::Log::Warning("Spin: no network; it is looked for at once");
        session.CheckConnectionNow();
        SetActiveAutoSpin(false);
        return;
    }
    GARequests::Spin(nameSlot);
    GARequests::SetBet(Bet());
    // Set before the routine starts, so another call to Spin is refused by SpinAllowed from here
    // on.
    flow.isSpin = true;
    StartRoutine(SpinReels(spinMode));
}

engine::Routine Slots::SpinReels(SpinMode spinMode) {
    PlayerData().levelBeforeSpin = Result()->playerLevel;
    // Only a spin from standard play to standard play starts from zero; within a feature the win
    // goes on adding up.
    if (flow.CurrentIs(ModeNames::STANDARD) && flow.NextIs(ModeNames::STANDARD)) flow.currentWin = 0;
    if (linesController) linesController->BreakAnimation(true);
    flow.firstSpinDone = true;
    if (flow.NextIs(ModeNames::RESPINS) || flow.NextIs(ModeNames::FREESPINS)) {
        const bool wasOn = flow.activeAutoSpin;
        flow.SwitchOnForFeature();
        // The old value is put back so that SetActiveAutoSpin notices the change and updates the
        // button, while the feature's mark set by SwitchOnForFeature stays.
        flow.activeAutoSpin = wasOn;
        SetActiveAutoSpin(true);
    }
    co_await engine::NextFrame();
    InstaHideRespins();
    BeforeSpinState(spinMode);
    // The state must be chosen before CurrentSpinState is asked for it on the next line.
    ChangeSpinStateByNextMode();
    if (SpinState* state = CurrentSpinState()) state->Spin(spinMode);
}

void Slots::ChangeSpinStateByNextMode() {
    SpinState* next = nullptr;
    if (flow.NextIs(ModeNames::STANDARD)) {
        next = _standardSpinState.get();
    } else if (flow.NextIs(ModeNames::FREESPINS)) {
        next = _freespinSpinState.get();
    } else if (flow.NextIs(ModeNames::RESPINS)) {
        next = _respinSpinState.get();
    } else {
        // A next mode outside these three, such as the bonus game, leaves the state in force
        // unchanged.
        return;
    }
    if (!next) {
        engine::Log::Error("Slots: the server's next mode " + flow.futureSlotReelName + " is not one of " + nameSlot +
                           "'s; the spin is standard");
        next = _standardSpinState.get();
    }
    _slotStateMachine.ChangeState(next);
}

void Slots::ReduceBalance(int value) {
    // Kept so that AbortSpin can show the balance from before the bet if no result comes.
    _balanceBeforeBet = PlayerData().Balance();
    PlayerData().SetBalance(PlayerData().Balance() - value);
    if (UIInGame* ui = UI()) ui->TakeBet(PlayerData().Balance());
    GARequests::CoinsBetLoose(value);
}

void Slots::TakeSpinData(std::function<void()> onAnswer) {
    // Stays set while the request waits for the network, which keeps AtRest false for that whole
    // time.
    _requestInFlight = true;
    ServerInfo::Instance()->POST(
        ServerAction::SPIN_DATA, RequestBodies::Spin(GameData::SlotID(), Bet()), *this,
        [this, onAnswer](const std::optional<std::string>& text) { OnSpinAnswer(text, onAnswer); });
}

// Ends in one of four ways: still waiting for the network, aborted, refused for lack of money, or
// stored. onAnswer runs only in the last case, after the modes and the player have been updated.
void Slots::OnSpinAnswer(const std::optional<std::string>& text, const std::function<void()>& onAnswer) {
    if (!text) {
        if (ServerInfo::Instance()->Session().WaitsForNetwork()) {
            // The session keeps the request, key and all, and sends it once the
            // network is back; its answer comes here again.
            engine::Log::Warning("Spin: no answer yet; the reels keep going until the network is back");
            return;
        }
        return AbortSpin("the server did not answer");
    }
    _requestInFlight = false;
    std::optional<SpinResult> result = ReadResult(*text);
    if (!result) return AbortSpin("the spin result cannot be read");
    // Tested before the result is stored, so a refusal leaves the previous result in place and the
    // reels can stop on its offsets.
    if (result->type == SpinResult::SHORT_MONEY) return OnRefusedSpin(result->balance);
    SpinCheck::Clean(*result, *ServerInfo::Instance()->slotData);
    ServerInfo::Instance()->spinData = std::move(*result);
    UpdateSlotData();
    if (onAnswer) onAnswer();
}

void Slots::AbortSpin(const std::string& why) {
    engine::Log::Error("Spin ended without a result: " + why);
    RestOnLastView();
    // The balance from before the bet is shown for now; the player record requested next replaces
    // it with the server's figure.
    ShowBalance(_balanceBeforeBet);
    RefreshPlayer();
}

void Slots::OnRefusedSpin(std::int64_t balance) {
    engine::Log::Info("Spin refused: the balance does not cover the bet");
    RestOnLastView();
    ShowBalance(balance);
    if (UIInGame* ui = UI()) ui->ShowNoMoney();
}

void Slots::RestOnLastView() {
    // No new result has been stored at this point, so Offsets still gives the previous stop and
    // the reels come to rest on the view they showed before the spin.
    reelController->StopReels(reelController->CurrentReels(), Offsets(),
                              ModeRules::ReelsModeAtStart(flow.currentSlotReelName), SpinMode::Fast, {});
    flow.isSpin = false;
    _requestInFlight = false;
    // Ends auto spin too, so a failed or refused spin is not followed by another one by itself.
    SetActiveAutoSpin(false);
}

void Slots::ShowBalance(std::int64_t balance) {
    PlayerData().SetBalance(balance);
    if (UIInGame* ui = UI()) ui->UpdateBalance(balance);
}

void Slots::LeaveUnlessItComesLater(const std::string& why) {
    // Without a network the kept request brings the answer once it is back.
    if (!ServerInfo::Instance()->Session().WaitsForNetwork()) LeaveForLobby(why);
}

void Slots::LeaveForLobby(const std::string& why) {
    engine::Log::Error("The machine cannot open: " + why);
    if (UIInGame* ui = UI()) ui->ShowError(ServerSession::UNKNOWN_ERROR, true);
    // The delay leaves the error message on screen before the lobby replaces it.
    Tarvotween::OnDelayEnd(
        *this,
        [] {
            if (SceneController* scenes = SceneController::Instance()) scenes->ReturnToLobby();
        },
        LEAVE_SECONDS);
}

void Slots::RefreshPlayer() {
    // The handler captures nothing of the machine and belongs to the player, so the answer can
    // still be used after the machine has closed.
    ServerInfo::Instance()->GET(
        ServerAction::PLAYER_DATA, *Player::Instance(), [](const std::optional<std::string>& text) {
            if (!text) return;
            std::optional<BaseResponsePlayer> player = RecordReader::Read<BaseResponsePlayer>(*text);
            if (!player) return;
            PlayerData().SetPlayerData(std::move(*player));
            if (UIInGame* ui = UI()) ui->UpdateBalance(PlayerData().Balance());
        });
}

std::vector<int> Slots::Offsets() const {
    const SpinResult* result = Result();
    // Empty before the first result; the reel controller then stops each reel at -1.
    return result ? result->offsets : std::vector<int>{};
}

// The new result has to be in ServerInfo already, as both this method and GetNextMode read it from
// there.
void Slots::UpdateSlotData() {
    const SpinResult& result = *Result();
    PlayerModel& player = PlayerData();
    player.SetBalance(result.balance);
    player.SetLevel(result.playerLevel);
    player.SetExpirience(result.exp);
    // The modes move along by one result: after STANDARD then FREESPINS, previos holds STANDARD
    // and current FREESPINS. Swapping this line with the next would lose the old mode.
    flow.previosSlotReelName = flow.currentSlotReelName;
    flow.currentSlotReelName = result.currMode;
    flow.futureSlotReelName = GetNextMode();
    SetSpinButtonSkin(flow.futureSlotReelName);
    // A refused spin settles nothing: the balance shown becomes the server's at once.
    if (UIInGame* ui = UI(); ui && ServerInfo::Instance()->NoMoney()) ui->UpdateBalance(result.balance);
}

void Slots::ShowFreespinCount() {
    if (UIInGame* ui = UI()) ui->ShowFreespinCount();
}

void Slots::FinishSpin() { StartRoutine(FinishSpinCoroutine()); }

engine::Routine Slots::FinishSpinCoroutine() {
    Busy busy(*this);
    if (linesController) linesController->ShowCombo();
    // Runs while flow.isSpin is still true, so no new spin can start during the popups and waits
    // of the checks.
    co_await FeatureChecks();
    if (UIInGame* ui = UI()) ui->SetSpinInteractable(true);
    co_await EndOfSpin();
}

engine::Routine Slots::FeatureChecks() {
    co_await CheckFreespinState(1);
    co_await CheckRespinState();
    co_await CheckStandardState();
}

engine::Routine Slots::EndOfSpin() {
    Busy busy(*this);
    // Has to be cleared before CheckAutoSpin, which returns at once while a spin is marked as
    // running.
    flow.isSpin = false;
    while (linesController && !linesController->IsComplete()) co_await engine::NextFrame();
    // Asked once the win lines have finished and before auto spin, so that the bonus game is
    // already marked active when CheckAutoSpin looks.
    CheckBonusGame();
    if (UIInGame* ui = UI()) ui->UpdateProgressBar();
    Player::Instance()->CheckLevelUp();
    CheckAutoSpin();
    co_await engine::NextFrame();
}

engine::Routine Slots::StartSlotLogic() {
    if (!slotLogic) co_return;
    // The reference is tested again in each frame of the wait below, so the wait also ends if the
    // logic object disappears.
    slotLogic->StartLogic();
    while (slotLogic && !slotLogic->Ready()) co_await engine::NextFrame();
}

engine::Routine Slots::CheckFreespinState(float delayToStandartReel) {
    Busy busy(*this);
    // Pending respins keep the free-spin reels on screen through a bonus game.
    const bool respinsPending = Result() && Result()->nextModes && Result()->nextModes->rsCnt > 0;
    switch (flow.FreespinCheck(respinsPending)) {
        case SlotFlow::FreespinStep::Enter:
            if (UIInGame* ui = UI()) {
                ui->HideRepsinCount();
                ui->ShowFreespinCount();
            }
            if (NeedShowFreespin()) {
                // The announcement takes 4 seconds in all: 1.5 before the popup and 2.5 after it.
                // The slide to the free-spin reels is not started here but by the OnFreespinShow
                // handler from SetupEvents.
                co_await engine::WaitForSeconds(1.5);
                if (freespinLogic) freespinLogic->ShowFreespin();
                co_await engine::WaitForSeconds(2.5);
            }
            if (linesController) linesController->BreakAnimation(true);
            break;
        case SlotFlow::FreespinStep::Leave:
            // The last free spin's view stays visible for this delay before the slide back to the
            // standard reels.
            co_await engine::WaitForSeconds(delayToStandartReel);
            if (ReelsChangeAnim* slide = ReelsChangeAnim::Instance()) slide->ChangeReelsAnimation(false);
            if (linesController) linesController->BreakAnimation(true);
            break;
        case SlotFlow::FreespinStep::Nothing:
            break;
    }
    co_await engine::NextFrame();
}

engine::Routine Slots::CheckRespinState() {
    if (RespinController && NeedShowRespin()) {
        if (UIInGame* ui = UI()) {
            ui->HideFreespinCount();
            ui->ShowRespinCount();
        }
        RespinController->ShowRespins();
    }
    // The step is asked for at each check, whether or not respins have just been shown.
    if (RespinController) RespinController->MoveRespins();
    co_await engine::NextFrame();
}

engine::Routine Slots::CheckStandardState() {
    // Only the step from a feature back to standard play hides both counters; standard play that
    // goes on has nothing to hide.
    if (!flow.CurrentIs(ModeNames::STANDARD) && flow.NextIs(ModeNames::STANDARD)) {
        if (UIInGame* ui = UI()) {
            ui->HideFreespinCount();
            ui->HideRepsinCount();
        }
    }
    co_await engine::NextFrame();
}

void Slots::CheckBonusGame() {
    if (flow.NextIs(ModeNames::BONUS)) GetBonusGame();
}

void Slots::GetBonusGame() {
    // Cleared at each new request, so a press repeats the bonus request only if the latest one
    // failed.
    _bonusRequestFailed = false;
    if (bonusGame) bonusGame->IsActive = true;
    _requestInFlight = true;
    // The bonus game is asked for with the same action and body as a spin, but without going
    // through ReduceBalance, so no bet is taken from the balance shown.
    ServerInfo::Instance()->POST(ServerAction::SPIN_DATA, RequestBodies::Spin(GameData::SlotID(), Bet()), *this,
                                 [this](const std::optional<std::string>& text) { OnBonusAnswer(text); });
}

void Slots::OnBonusAnswer(const std::optional<std::string>& text) {
    if (!text) {
        // Without a network the kept request brings the answer once it is back.
        if (ServerInfo::Instance()->Session().WaitsForNetwork()) return;
        engine::Log::Error("Bonus game not played: the server did not answer; the next press asks again");
        _requestInFlight = false;
        // Makes the next call to Spin ask for the bonus game again in place of a spin.
        _bonusRequestFailed = true;
        if (bonusGame) bonusGame->IsActive = false;
        RefreshPlayer();
        return;
    }
    _requestInFlight = false;
    std::optional<SpinResult> result = ReadResult(*text);
    if (!result) {
        engine::Log::Error("Bonus game not played: no readable result");
        if (bonusGame) bonusGame->IsActive = false;
        RefreshPlayer();
        return;
    }
    ServerInfo::Instance()->spinData = std::move(*result);
    UpdateSlotData();
    ShowBonusGame();
}

void Slots::ShowBonusGame() {
    if (!bonusGame) return;
    // Subscribed before the game is opened in the callback below, so its opening is not missed.
    // Both subscriptions last for one game and are dropped in their own handlers.
    _bonusOpenSubscription = bonusGame->OnOpen.Subscribe([this] { OnOpenBonusGame(); });
    _bonusCloseSubscription = bonusGame->OnClose.Subscribe([this] { OnCloseBonusGame(); });
    if (linesController) linesController->BreakAnimation(false);
    GARequests::BonusGame(nameSlot);
    engine::Ref<Slots> self(*this);
    // BonusGameStart waits 0.5 and then 1.5 seconds, so the popup comes after 2 seconds, and the
    // callback handed to it opens the game.
    StartRoutine(BonusGameStart(0.5f, [self] {
        if (!self || !self->bonusGame) return;
        self->bonusGame->Open();
        self->bonusGame->SetupGame();
        if (self->RespinController) self->RespinController->HideRespins();
    }));
    Tarvotween::OnDelayEnd(
        *this,
        [self] {
            if (self) {
                if (UIInGame* ui = UI()) ui->SetSpinInteractable(true);
            }
        },
        1.0);
}

engine::Routine Slots::BonusGameStart(float delay, std::function<void()> callback) {
    Busy busy(*this);
    co_await engine::WaitForSeconds(delay);
    co_await engine::WaitForSeconds(1.5);
    if (UIInGame* ui = UI()) ui->ShowBonusGamePopup(std::move(callback));
}

void Slots::OnOpenBonusGame() {
    // Unsubscribes itself, because ShowBonusGame subscribes anew for each game; otherwise a second
    // game would run the handler twice.
    if (bonusGame && _bonusOpenSubscription) bonusGame->OnOpen.Unsubscribe(*_bonusOpenSubscription);
    _bonusOpenSubscription.reset();
    InstaHideRespins();
}

void Slots::InstaHideRespins() {
    for (const auto& respin : respins) {
        if (respin) respin->InstaHide();
    }
}

void Slots::OnCloseBonusGame() {
    if (bonusGame && _bonusCloseSubscription) bonusGame->OnClose.Unsubscribe(*_bonusCloseSubscription);
    _bonusCloseSubscription.reset();
    // Adds the bonus win to the running win as a single amount. This precedes UpdateBalance, which
    // settles the sum and can clear it.
    UpdateCurrentWin(Result()->bonusWin, false);
    UpdateBalance(0);
    // A bonus game ends like a spin: the same checks run, and they may go on to a feature, another
    // bonus game or auto spin.
    StartRoutine(FinishSpinCoroutine());
}

void Slots::CheckAutoSpin() {
    if (flow.isSpin) return;
    const bool wasOn = flow.activeAutoSpin;
    const bool due = flow.AutoSpinDue(IsBonusGameActive());
    const bool on = flow.activeAutoSpin;
    // The old value is put back so that SetActiveAutoSpin sees a change made by AutoSpinDue and
    // updates the button. This happens even when no spin is due, as a feature's end may have
    // switched auto spin off.
    flow.activeAutoSpin = wasOn;
    SetActiveAutoSpin(on);
    if (!due) return;
    engine::Log::Info("START SPIN FROM AUTO SPIN");
    Spin(SpinMode::Normal);
}

void Slots::UpdateCurrentWin(std::int64_t win, bool isTotalWin) {
    flow.UpdateCurrentWin(win, isTotalWin, IsBonusGame());
    // A running win of 0 leaves the shown amount as it is.
    if (flow.currentWin > 0) {
        if (UIInGame* ui = UI()) ui->ShowCurrentWin(flow.currentWin);
    }
}

void Slots::CheckGAWin() { GARequests::CheckGAWin(nameSlot, flow.currentWin, Result() ? Result()->appliedBet : 0); }

// The amount passed in is not used: the balance comes from the player model and the win from flow.
void Slots::UpdateBalance(std::int64_t) {
    // Reported before SettleWin, which sets currentWin to 0 when it returns CountWin.
    CheckGAWin();
    switch (flow.SettleWin()) {
        case SlotFlow::Settle::CountWin:
            if (UIInGame* ui = UI()) {
                ui->SettleBalance();
                ui->UpdateBalance();
            }
            break;
        case SlotFlow::Settle::ShowSavedWin:
            if (UIInGame* ui = UI()) ui->ShowCurrentWin(Result()->savedWin);
            break;
        case SlotFlow::Settle::Nothing:
            // Nothing to count: the balance shown is the server's at once.
            if (UIInGame* ui = UI(); ui && !ui->CountingBalance()) ui->UpdateBalance(PlayerData().Balance());
            break;
    }
}

void Slots::ShowBigWin() {
    const SpinResult* result = Result();
    // The test reads currentWin, so this has to run before UpdateBalance settles and clears it.
    if (!result || !flow.BigWinDue(result->appliedBet)) return;
    // Holds back new spins while the big win is shown. The flag is set directly because nothing
    // needs to be checked when spins are switched off.
    flow.canSpin = false;
    GARequests::BigWin(nameSlot);
    engine::Ref<Slots> self(*this);
    if (UIInGame* ui = UI()) {
        ui->ShowBigWin(flow.currentWin, result->appliedBet, [self] {
            // If spins were allowed again in the meantime, SetCanSpin is not repeated, as it would
            // check auto spin a second time.
            if (!self || self->flow.canSpin) return;
            self->SetCanSpin(true);
        });
    }
}

void Slots::UpdateOneIcon(int desiredCardName, int reelIndex, int iconIndex, SlotType slotType) {
    if (reelController) reelController->UpdateOneIcon(desiredCardName, reelIndex, iconIndex, slotType);
}

bool Slots::NeedShowFreespin() const { return flow.NeedShowFreespin(IsBonusGame()); }

bool Slots::NeedShowRespin() const {
    const SpinResult* result = Result();
    return result && result->nextModes && result->nextModes->HasRespinMarker();
}

bool Slots::IsBonusGame() const {
    const SpinResult* result = Result();
    // The stored result alone decides this, whereas IsBonusGameActive is used where it matters
    // that a game is being requested or played.
    return result && !result->bonusSequence.empty();
}

bool Slots::AtRest() const {
    // Covers the gaps between steps as well: a click not yet turned into a spin, a routine that is
    // still waiting and a request without an answer.
    if (!_slotIsOpen || flow.isSpin || _clickPending || _busy > 0 || _requestInFlight) return false;
    for (const auto& respin : respins) {
        if (respin && !respin->AtRest()) return false;
    }
    if (!FeaturesAtRest()) return false;
    if (linesController && !linesController->IsComplete()) return false;
    // Needed beside flow.isSpin, because RestOnLastView clears that flag while the reels are still
    // coming to a stop.
    if (reelController && reelController->AnySpinning()) return false;
    if (const ReelsChangeAnim* slide = ReelsChangeAnim::Instance(); slide && slide->Sliding()) return false;
    const UIInGame* ui = UIInGame::Instance();
    // Without a UI there is nothing left to wait for; with one, queued popups and a balance still
    // counting both delay rest.
    return !ui || (ui->QueuePopups().Count() == 0 && !ui->CountingBalance());
}
