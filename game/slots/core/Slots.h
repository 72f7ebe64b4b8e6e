#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "game/foundation/Singleton.h"
#include "game/slots/core/BetLadder.h"
#include "game/slots/core/BonusGame.h"
#include "game/slots/core/Freespin.h"
#include "game/slots/core/IBonusHost.h"
#include "game/slots/core/IMachineHost.h"
#include "game/slots/core/ISpinHost.h"
#include "game/slots/core/LinesController.h"
#include "game/slots/core/ReelController.h"
#include "game/slots/core/Respins.h"
#include "game/slots/core/SlotFlow.h"
#include "game/slots/core/SlotLogic.h"
#include "game/slots/core/SlotStateMachine.h"
#include "game/slots/core/SpinState.h"
#include "game/startup/IMachineSetup.h"

struct SpinResult;
class UIInGame;

// The controller of one machine scene and the base of the machines: loads the
// slot record, restores the machine from the last spin, manages the bet,
// reacts to the spin and auto-spin buttons, asks the server for each spin,
// hands the reels to the spin state of the next mode, and after the reels
// have stopped runs the end-of-spin checks. Its decisions are SlotFlow's; the
// machines override the virtual steps.
class Slots : public Singleton<Slots>, public IMachineSetup, public ISpinHost, public IBonusHost, public IMachineHost {
public:
    static constexpr int SETUP_FRAMES = 30;
    static constexpr float CLICK_WINDOW_SECONDS = 0.2f;
    static constexpr float CLICKED_SECONDS = 0.1f;
    // How long a machine that cannot open shows why before the lobby returns.
    static constexpr double LEAVE_SECONDS = 3;

    SlotFlow flow;
    // Icons per reel, both strips: a value of the machine's scene.
    int imagesToShow = 8;
    float setupProgress = 0;
    engine::Ref<engine::GameObject> slotParrent;
    engine::Ref<engine::GameObject> gameUIParrent;
    BetLadder CurrentBets;
    std::optional<Respins> RespinController;
    std::vector<engine::Ref<RespinLogic>> respins;
    engine::Ref<BonusGame> bonusGame;
    engine::Ref<Freespin> freespinLogic;
    engine::Ref<SlotLogic> slotLogic;
    int spinClicks = 0;
    std::string id;
    std::string nameSlot;
    bool Ready = false;
    engine::Ref<ReelController> reelController;
    engine::Ref<LinesController> linesController;

    // The player's controls.
    void SpinButton();
    void ClickOnAutoSpinButton();
    void ChangeBet(bool add);

    // ISpinHost.
    int Bet() const override;
    void ReduceBalance(int value) override;
    void TakeSpinData(std::function<void()> onAnswer) override;
    std::vector<int> Offsets() const override;
    void ShowFreespinCount() override;
    void FinishSpin() override;

    float SetupProgress() const override { return setupProgress; }
    // IMachineHost.
    SlotFlow& Flow() override { return flow; }
    bool SpinButtonClicked() const override { return _spinButtonClicked; }
    bool IsSpin() const { return flow.isSpin; }
    bool SlotIsOpen() const { return _slotIsOpen; }
    // Open, no spin, presentation, feature step, slide or popup under way (a
    // bonus game waiting for a tap is at rest).
    bool AtRest() const;
    int LineSize() const;

    void GetBonusGame();
    // IBonusHost.
    void HideSlots() override;
    void OpenSlots() override;
    void ShowBonusWinPopup(std::function<void()> onClosed) override;
    void ShowBigWin() override;
    void UpdateOneIcon(int desiredCardName, int reelIndex, int iconIndex, SlotType slotType);
    // The view of reel `indexReel` of the set on screen, top row first.
    std::vector<int> ViewIconsOnReel(int indexReel) const;
    void SetBet();
    void SetSpinButtonSkin(const std::string& mode) override;
    bool IsBonusGameActive() const { return bonusGame && bonusGame->IsActive; }

    void UpdateBalance(std::int64_t customValue) override;
    void UpdateCurrentWin(std::int64_t win, bool isTotalWin) override;
    bool NeedShowFreespin() const override;
    virtual bool NeedShowRespin() const;
    virtual bool IsBonusGame() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The reel sets (image pools and spin states) the machine plays:
    // standard and free spins unless it declares respins too.
    virtual std::vector<SlotType> DeclaredModes() const { return {SlotType::Standard, SlotType::FreeSpin}; }
    virtual std::string GetNextMode();
    virtual void Spin(SpinMode spinMode);
    virtual void SetupEvents();
    virtual void InitSlot();
    virtual void UpdateSlotData();
    // The end-of-spin chain: the presentation, the machine's feature checks,
    // then the steps every machine ends with (EndOfSpin).
    virtual engine::Routine FinishSpinCoroutine();
    // The checks between the presentation and the end of a spin: free
    // spins, respins, standard play.
    virtual engine::Routine FeatureChecks();
    virtual engine::Routine StartSlotLogic();
    virtual engine::Routine CheckFreespinState(float delayToStandartReel);
    virtual engine::Routine CheckRespinState();
    virtual engine::Routine CheckStandardState();
    virtual void ShowBonusGame();
    virtual void CheckBonusGame();
    virtual void OnOpenBonusGame();
    virtual void OnCloseBonusGame();
    virtual void CheckAutoSpin();
    // A spin's start: the presentation ends, the respins' cards go, and the
    // state of the next mode spins the reels.
    virtual engine::Routine SpinReels(SpinMode spinMode);
    // A machine's step at a spin's start, before the state of the next mode
    // spins the reels (none by default).
    virtual void BeforeSpinState(SpinMode spinMode) { (void)spinMode; }
    virtual void InitStateReels();
    // The entry sequence once the last spin is known: the machine restored
    // (SetupMachine), a feature under way resumed, a pending bonus game
    // asked for, the controls on, the welcome.
    virtual engine::Routine InitSpin();
    // What the machine shows in a pending feature as it opens (the respins).
    virtual engine::Routine ResumeFeatures();
    virtual void OnUpdateReel(int indexReel) { (void)indexReel; }
    // False while a machine's own feature animation, other than its
    // respins' (which AtRest asks itself), plays.
    virtual bool FeaturesAtRest() const { return true; }
    void InstaHideRespins();

    // The state of the next mode, made current; the current one for any other mode.
    void ChangeSpinStateByNextMode();
    SpinState* CurrentSpinState() const { return _slotStateMachine.CurrentState(); }
    void SetCanSpin(bool value);
    void SetActiveAutoSpin(bool value);
    // The machine restored from the last spin: modes, reels, bet, progress.
    engine::Routine SetupMachine();
    // The end-of-spin steps every machine runs last.
    engine::Routine EndOfSpin();
    static const SpinResult* Result();
    static UIInGame* UI();
    // Counts the routines of an end-of-spin chain or an opening, for AtRest.
    struct Busy {
        explicit Busy(Slots& slots) : _slots(slots) { ++_slots._busy; }
        ~Busy() { --_slots._busy; }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        Slots& _slots;
    };

private:
    engine::Routine ClickEvent();
    engine::Routine SpinButtonTriggerDelay(float time);
    engine::Routine SetupProgressBar();
    engine::Routine BonusGameStart(float delay, std::function<void()> callback);
    void OnSlotRecord(const std::optional<std::string>& text);
    // The machine's answer to `action`: the one fetched while its scene
    // loaded when there is one, else asked of the server now.
    void Ask(std::string_view action, void (Slots::*handle)(const std::optional<std::string>&));
    // A readable result that names the balance; none, logged, otherwise.
    static std::optional<SpinResult> ReadResult(const std::string& text);
    void OnLastSpin(const std::optional<std::string>& text);
    void OnSpinAnswer(const std::optional<std::string>& text, const std::function<void()>& onAnswer);
    void OnBonusAnswer(const std::optional<std::string>& text);
    // A spin whose answer cannot be used: the reels stop where they are told
    // to by the last readable result and the balance is asked of the server.
    // The reels come to rest on the last view and the balance shown is the
    // one from before the bet, until the player record says the server's.
    void AbortSpin(const std::string& why);
    // Puts the ladder and the bet text on `bet`, when the machine offers it.
    void ShowBet(int bet);
    // A spin the server refused for a short balance: only the balance and
    // the no-money offer change.
    void OnRefusedSpin(std::int64_t balance);
    void RestOnLastView();
    // The label and the model both show `balance` at once.
    void ShowBalance(std::int64_t balance);
    // The machine cannot open: the player is told and taken back to the lobby.
    void LeaveForLobby(const std::string& why);
    // A request of the opening got no answer: the lobby returns unless the
    // session keeps the request for the network's return.
    void LeaveUnlessItComesLater(const std::string& why);
    void RefreshPlayer();
    bool CheckBalance();
    void CheckGAWin();
    std::vector<engine::Ref<Reel>> AllReels() const;

    SlotStateMachine _slotStateMachine;
    std::unique_ptr<SpinState> _standardSpinState;
    std::unique_ptr<SpinState> _freespinSpinState;
    std::unique_ptr<SpinState> _respinSpinState;
    bool _spinButtonClicked = false;
    bool _clickPending = false;
    bool _slotIsOpen = false;
    bool _requestInFlight = false;
    std::int64_t _balanceBeforeBet = 0;
    bool _bonusRequestFailed = false;
    int _busy = 0;
    std::optional<engine::Event<>::Id> _freespinShowSubscription;
    std::optional<engine::Event<>::Id> _bonusOpenSubscription;
    std::optional<engine::Event<>::Id> _bonusCloseSubscription;
};
