#include "game/startup/SceneController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/routines/Waits.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/net/ServerAction.h"
#include "game/net/ServerInfo.h"
#include "game/startup/GameData.h"
#include "game/startup/IMachineSetup.h"

namespace {
// The engine's progress stops at 0.9 until activation is allowed; the bar
// shows only what lies above this, so it fills at most to 0.1 while loading.
constexpr float LOAD_SHOWN_FROM = 0.8f;
// Activation is allowed from here on. A progress of 0.85 fills the bar to 0.05, and 0.9 fills it
// to 0.1.
constexpr float LOAD_HELD_AT = 0.9f;
// A machine's own set-up moves the bar only once it is past this.
constexpr float SETUP_SHOWN_FROM = 0.2f;

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void SceneController::LoadScene(const std::string& name) {
    // A load still held back would keep every later one waiting behind it.
    if (asyncOperation && !asyncOperation->IsDone()) asyncOperation->allowSceneActivation = true;
    // Ends an earlier LoadingScene, so that two routines never drive the same bar.
    StopAllRoutines();
    StartRoutine(LoadingScene(name));
}

bool SceneController::CheckCurrentScene(std::string_view sceneName) const {
    return engine::Engine::Current().Scenes().ActiveSceneName() == sceneName;
}

engine::Routine SceneController::LoadingScene(std::string name) {
    _loading = true;
    engine::Time::SetTimeScale(1);
    if (name != LOBBY) GameData::SetCurrentSlot(name);
    BeginPrefetch(name);
    engine::Tweens::KillAll();
    UseBar(0);
    ChoosePicture();
    SetShown(loadScreen, true);

    asyncOperation = engine::Engine::Current().Scenes().LoadSceneAsync(name);
    asyncOperation->allowSceneActivation = false;
    const std::shared_ptr<engine::AsyncOperation> operation = asyncOperation;
    while (!operation->IsDone()) {
        const float progress = operation->Progress();
        if (progress > LOAD_SHOWN_FROM) SetFill(progress - LOAD_SHOWN_FROM);
        if (progress >= LOAD_HELD_AT) operation->allowSceneActivation = true;
        co_await engine::NextFrame();
    }
    if (operation->Failed()) {
        engine::Log::Error("SceneController: the scene '" + name + "' could not be loaded");
    } else if (name != LOBBY) {
        co_await WaitForMachineSetup();
    }
    Finish();
}

void SceneController::BeginPrefetch(const std::string& name) {
    if (name == LOBBY) return _prefetch.Forget();
    // The answers are this object's: they are dropped if it goes first.
    _prefetch.Begin(GameData::SlotID(), [this](std::string_view action, MachinePrefetch::Callback callback) {
        ServerInfo::Instance()->GET(action, GameData::SlotID(), *this, std::move(callback));
    });
}

engine::Routine SceneController::WaitForMachineSetup() {
    while (true) {
        // Looked up again each frame, so no pointer into the scene is held across the wait.
        const auto* setup = engine::Engine::Current().Scenes().FindObjectOfType<IMachineSetup>();
        if (!setup) {
            engine::Log::Warning("SceneController: the machine scene reports no set-up progress");
            co_return;
        }
        const float progress = setup->SetupProgress();
        if (progress > SETUP_SHOWN_FROM) SetFill(progress);
        // With a bar the wait ends when its fill reaches 1; without one the reported progress
        // decides. A progress of 0.5 fills half the bar and waits on.
        if (progressImage && progressImage->fillAmount >= 1) co_return;
        if (!progressImage && progress >= 1) co_return;
        co_await engine::NextFrame();
    }
}

void SceneController::Finish() {
    SetShown(loadScreen, false);
    _loading = false;
}

void SceneController::UseBar(std::size_t index) {
    // An index past the list or an empty entry leaves the present bar as it is, without resetting
    // its fill.
    if (index >= _listProgresses.size() || !_listProgresses[index]) return;
    if (progressImage) progressImage->Owner().SetActive(false);
    progressImage = _listProgresses[index];
    progressImage->Owner().SetActive(true);
    SetFill(0);
}

void SceneController::SetFill(float fill) {
    if (progressImage) progressImage->fillAmount = fill;
}

void SceneController::ChoosePicture() {
    for (const auto& picture : loadingSlotImages) SetShown(picture, false);
    const std::string current = GameData::CurrentSlot();
    const auto* found = std::find(std::begin(PICTURE_ORDER), std::end(PICTURE_ORDER), current);
    // A name that is not found gives the length of PICTURE_ORDER, and the size check below guards
    // the access.
    const auto index = static_cast<std::size_t>(found - std::begin(PICTURE_ORDER));
    if (index < loadingSlotImages.size()) {
        engine::Ref<engine::GameObject>& picture = loadingSlotImages[index];
        // A picture is built the first time it is needed and kept in the list for later loads.
        if (!picture && buildPicture) picture = buildPicture(index);
        SetShown(picture, true);
    }
    if (current == HEAVENHELL && !_listProgresses.empty()) UseBar(1);
}

void SceneController::ReturnToLobby() {
    // What the machine still waits for is left behind with it.
    ServerInfo::Instance()->Session().ForgetWaitingRequest();
    ServerInfo::Instance()->GET(ServerAction::SLOT_DATA, *this,
                                [this](const std::optional<std::string>& text) { OnSlotList(text); });
}

void SceneController::OnSlotList(const std::optional<std::string>& text) {
    if (!text) {
        // The session has shown the failure. Without a network the kept
        // request brings the list once it is back; otherwise the lobby opens
        // on the list held from before.
        if (!ServerInfo::Instance()->Session().WaitsForNetwork() && ServerInfo::Instance()->slotsData) {
            LoadScene(LOBBY);
        }
        return;
    }
    std::optional<SlotsData> slots = SlotsData::FromSlotList(*text);
    if (!slots) {
        engine::Log::Error("Error : BaseResponse can't read from Json");
        return;
    }
    ServerInfo::Instance()->slotsData = std::move(slots);
    LoadScene(LOBBY);
}
