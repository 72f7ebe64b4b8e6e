/*
 * Takes the game from launch to its first scene as a chain in which each step starts the next.
 * Start waits for the terms, Init begins creating the services one a frame, and then come the
 * session, the shop items, the player's data and the slot list. The chain ends by loading the
 * scene of an unfinished bonus game or by raising OnInit; LoadNextScene makes the ordinary choice
 * of scene. Optional handles record which subscriptions and routines are still live, so each can
 * be ended once from whichever step comes first.
 */
#include "game/startup/BoxLoader.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/routines/Waits.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/economy/Player.h"
#include "game/economy/Purchasing.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/GameRandom.h"
#include "game/foundation/Logger.h"
#include "game/net/ServerAction.h"
#include "game/net/ServerInfo.h"
#include "game/net/records/RecordReader.h"
#include "game/services/GARequests.h"
#include "game/startup/FirstScene.h"
#include "game/startup/SceneController.h"
#include "game/startup/Terms.h"
#include "game/startup/TermsWindow.h"

namespace {
// The bar's random values; each range includes both ends.
struct ProgressRange {
    float min;
    float max;
    float Draw() const { return GameRandom::Range(min, max); }
};
// The bar shows a value drawn for each stage reached, not a measure of the work done.
constexpr ProgressRange AT_INIT{0.1f, 0.2f};
constexpr ProgressRange SERVICES_CREATED{0.2f, 0.4f};
constexpr ProgressRange SESSION_READY{0.2f, 0.4f};
constexpr ProgressRange SHOP_ANSWERED{0.4f, 0.6f};
// The draws stop at 0.9; the full bar is set in LoadNextScene.
constexpr ProgressRange PLAYER_APPLIED{0.6f, 0.9f};

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

// Call this before Init runs, because Init passes the service on to GARequests.
void BoxLoader::SetAnalyticsService(std::shared_ptr<platform::IAnalytics> service) { _analytics = std::move(service); }

void BoxLoader::SetReferences(References references) {
    _asyncLoadingSteps = std::move(references.asyncLoadingSteps);
    _progressRoot = references.progressRoot;
    _progressBar = references.progressBar;
    _percent = references.percent;
    _termsWindow = references.termsWindow;
    _unreachableNotice = references.unreachableNotice;
    // The notice starts hidden and appears only if the session takes too long.
    SetShown(_unreachableNotice.Get(), false);
}

// ---- exception hook

void BoxLoader::OnEnable() {
    // The listener captures this object, so OnDisable has to remove it.
    _exceptionHook =
        engine::Log::AddListener([this](engine::LogLevel level, std::string_view message, std::string_view stackTrace) {
            OnLog(level, message, stackTrace);
        });
}

void BoxLoader::OnDisable() {
    if (_exceptionHook) engine::Log::RemoveListener(*_exceptionHook);
    _exceptionHook.reset();
}

void BoxLoader::OnLog(engine::LogLevel level, std::string_view message, std::string_view stackTrace) {
    // Ordinary errors and warnings are not written as error data, only exceptions.
    if (level != engine::LogLevel::Exception) return;
    // When the log entry brings no trace, the one kept for the thrown exception is used.
    const std::string trace = stackTrace.empty() ? engine::Log::ThrownStackTrace() : std::string(stackTrace);
    Logger::WriteErrorData(std::string(message) + "\n" + trace);
}

void BoxLoader::OnDestroy() {
    // Both subscriptions call back into this object, so they must not outlive it.
    if (_termsSubscription) Terms::OnAcceptedTerms.Unsubscribe(*_termsSubscription);
    UnsubscribeFailInit();
}

// ---- terms gate, services, session

void BoxLoader::Start() {
    if (Terms::IsAcceptedTerms()) {
        Init();
        return;
    }
    // The bar stays hidden while the terms are open; Init shows it again.
    SetShown(_progressRoot.Get(), false);
    if (_termsWindow) _termsWindow->Owner().SetActive(true);
    _termsSubscription = Terms::OnAcceptedTerms.Subscribe([this] { Init(); });
}

void BoxLoader::Init() {
    // Dropped first, so that accepting the terms again cannot run Init a second time.
    if (_termsSubscription) Terms::OnAcceptedTerms.Unsubscribe(*_termsSubscription);
    _termsSubscription.reset();
    if (_termsWindow) _termsWindow->Owner().SetActive(false);
    SetShown(_progressRoot.Get(), true);
    GARequests::Start(_analytics);
    SetShown(windowSwitcherServer.Get(), false);
    // The loader has to survive scene changes, since its routines and request callbacks run on it.
    engine::GameObject::DontDestroyOnLoad(Owner());
    CreateNextService();
    SetProgressBar(AT_INIT.Draw());
}

// Creates one service, or goes on to the session when none is left. With two steps and Init in
// frame 10 from Start, the first is made in frame 10, the second in frame 11, and frame 12 finds
// the list used up and begins the session.
void BoxLoader::CreateNextService() {
    if (_asyncLoadingStep < _asyncLoadingSteps.size()) {
        engine::Engine::Current().GetResources().Instantiate(_asyncLoadingSteps[_asyncLoadingStep], &Owner());
        _asyncLoadingStepReady = true;
        // Update compares this number so that it does not create a second service in the same
        // frame.
        _asyncLoadingStepFrame = engine::Time::FrameCount();
    } else {
        WaitForSession();
    }
    ++_asyncLoadingStep;
}

void BoxLoader::Update() {
    // One a frame: the one made at Init from Start waits for the next frame's Update.
    if (!_asyncLoadingStepReady || engine::Time::FrameCount() == _asyncLoadingStepFrame) return;
    // Cleared before the call, because CreateNextService sets it again when it makes another
    // service; the other way round the chain would stop after one step.
    _asyncLoadingStepReady = false;
    CreateNextService();
}

void BoxLoader::WaitForSession() {
    SetProgressBar(SERVICES_CREATED.Draw());
    ServerInfo& info = *ServerInfo::Instance();
    // Subscribed before InitServer, so a failure reported during that call is not missed.
    _failInitSubscription = info.Session().OnFailInit.Subscribe([this] { OnFailInit(); });
    info.InitServer();
    // Two routines run side by side: one waits for the session without limit, the other only puts
    // up the notice after a set time.
    _checkServerCoroutine = StartRoutine(CheckServer());
    _noticeCoroutine = StartRoutine(NoticeUnreachableServer());
}

engine::Routine BoxLoader::CheckServer() {
    co_await engine::WaitUntil([] { return ServerInfo::Instance()->IsInit(); });
    // The routine is past its wait, so its handle is dropped and nothing tries to stop it later.
    _checkServerCoroutine.reset();
    if (_noticeCoroutine) StopRoutine(*_noticeCoroutine);
    _noticeCoroutine.reset();
    // The notice may already be showing if the session came late, so it is hidden in either case.
    SetShown(_unreachableNotice.Get(), false);
    UnsubscribeFailInit();
    OnSessionReady();
}

// A server that never answers would leave the player before a bar that does
// not move, with no word of why.
engine::Routine BoxLoader::NoticeUnreachableServer() {
    co_await engine::WaitForSeconds(UNREACHABLE_SECONDS);
    // Dropped so that CheckServer does not stop a routine that has done its work.
    _noticeCoroutine.reset();
    engine::Log::Warning("No session after " + std::to_string(static_cast<int>(UNREACHABLE_SECONDS)) +
                         " s: the server cannot be reached yet; the start-up goes on waiting");
    SetShown(_unreachableNotice.Get(), true);
}

void BoxLoader::OnFailInit() {
    // The session asks for tokens again when the network returns, and the
    // start-up goes on from there; only refused credentials end the wait,
    // with the session's error popup left on screen.
    ServerInfo* info = ServerInfo::Instance();
    // For a passing failure the subscription and the waiting routine both stay, so a later session
    // still moves the start-up on.
    if (info && !info->Session().CredentialsRefused()) {
        engine::Log::Warning("The session could not start yet; the start-up waits for it");
        return;
    }
    UnsubscribeFailInit();
    // With the waiting routine stopped, OnSessionReady is not reached.
    if (_checkServerCoroutine) StopRoutine(*_checkServerCoroutine);
    _checkServerCoroutine.reset();
}

// Can be called repeatedly: the session's arrival, refused credentials and the loader's
// destruction all come here, and the emptied handle makes later calls do nothing. ServerInfo may
// already be gone at shutdown, hence the check.
void BoxLoader::UnsubscribeFailInit() {
    if (!_failInitSubscription) return;
    if (ServerInfo* info = ServerInfo::Instance()) info->Session().OnFailInit.Unsubscribe(*_failInitSubscription);
    _failInitSubscription.reset();
}

// ---- data load and the first scene

void BoxLoader::OnSessionReady() {
    SetProgressBar(SESSION_READY.Draw());
    Purchasing* purchasing = Purchasing::Instance();
    if (!purchasing) {
        engine::Log::Error("BoxLoader: the scene has no Purchasing; the start-up goes on without the shop");
        OnShopItems();
        return;
    }
    // The shop may answer after the loader is destroyed, so the callback holds a Ref and tests it.
    engine::Ref<BoxLoader> self(*this);
    purchasing->GetShopItems([self] {
        if (self) self->OnShopItems();
    });
}

void BoxLoader::OnShopItems() {
    SetProgressBar(SHOP_ANSWERED.Draw());
    ServerInfo::Instance()->GET(ServerAction::PLAYER_DATA, *this,
                                [this](const std::optional<std::string>& text) { OnPlayerData(text); });
}

void BoxLoader::OnPlayerData(const std::optional<std::string>& text) {
    if (!text) return;  // a kept request sent again later comes back here
    std::optional<BaseResponsePlayer> record = RecordReader::Read<BaseResponsePlayer>(*text);
    if (!record) return;
    SetProgressBar(PLAYER_APPLIED.Draw());
    // The player's data must be in place before the slot list is requested, because OnSlotList
    // reads the unfinished bonus game from it.
    Player::Instance()->Model().SetPlayerData(std::move(*record));
    ServerInfo::Instance()->GET(ServerAction::SLOT_DATA, *this,
                                [this](const std::optional<std::string>& text) { OnSlotList(text); });
}

void BoxLoader::OnSlotList(const std::optional<std::string>& text) {
    if (!text) return;
    std::optional<SlotsData> slots = SlotsData::FromSlotList(*text);
    if (!slots) {
        engine::Log::Error("Error : BaseResponse can't read from Json");
        return;
    }
    ServerInfo& info = *ServerInfo::Instance();
    // The data is stored before the flag is raised, so code that sees the flag finds the list.
    info.slotsData = std::move(slots);
    info.SlotsDataReady = true;
    const std::optional<std::string> bonusScene =
        FirstScene::UnfinishedBonusScene(Player::Instance()->Model().UnFinishedBonusSlotId(), *info.slotsData);
    // An unfinished bonus game takes precedence: its scene is loaded at once and OnInit is not
    // raised.
    if (bonusScene) {
        SceneController::Instance()->LoadScene(*bonusScene);
        return;
    }
    OnInit.Invoke();
}

void BoxLoader::LoadNextScene() {
    SetProgressBar(1);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMusic(Music::BackgroundMusic);
    ServerInfo& info = *ServerInfo::Instance();
    // Copied before the session's flag is cleared below, because the choice of scene still needs
    // it.
    const bool newUser = info.NewUserFirstGame();
    if (newUser) {
        Player::Instance()->Model().ClearLocalAvatar();
        info.Session().ClearNewUserFirstGame();
    }
    // If there is no slot list, the choice is made from an empty one.
    const FirstScene::Choice choice = FirstScene::Choose(newUser, info.slotsData.value_or(SlotsData{}),
                                                         Player::Instance()->Model().Level(), &GameRandom::Index);
    // A failure is only logged; the choice still names a scene, and that scene is loaded.
    if (choice.failure) engine::Log::Error(*choice.failure);
    if (choice.withLoadingScreen) {
        SceneController::Instance()->LoadScene(choice.scene);
    } else {
        engine::Engine::Current().Scenes().LoadSceneAsync(choice.scene);
    }
    if (choice.firstSlot) GARequests::FirstSlot(*choice.firstSlot);
}

void BoxLoader::SetProgressBar(float value) {
    // Values above 1 are cut to 1, so the text does not pass 100%.
    const float shown = std::min(value, 1.0f);
    if (_progressBar) _progressBar->fillAmount = shown;
    // Rounded to the nearest whole number: 0.346 is shown as 35%.
    if (_percent) _percent->text = std::to_string(static_cast<int>(std::lround(shown * 100))) + "%";
}
