/*
 * Gathers the visible state of the running game into plain values and condenses them into one
 * digest per part. Observe fills a fresh GameState through four helpers, each of which leaves the
 * defaults standing when its object does not exist. Hash then works on the gathered values alone,
 * so a field added to Observe counts only once Hash feeds it too. The split into parts lets a
 * difference be traced to the scene, player, reels, popups or feature.
 */
#include "game/app/replay/GameState.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/record/Digest.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/economy/Player.h"
#include "game/net/ServerInfo.h"
#include "game/slots/core/Reel.h"
#include "game/slots/core/Slots.h"
#include "game/startup/SceneController.h"
#include "game/ui/BaseWindow.h"
#include "game/ui/Popup.h"
#include "game/ui/ToolBox.h"
#include "game/ui/UIRoot.h"

namespace {

template <typename T>
std::vector<T*> ActiveComponents(const engine::SceneManager& scenes) {
    // One list collects from the loaded scenes root by root. That order is kept in the state and
    // is the order in which Hash feeds the names and reels.
    std::vector<T*> found;
    scenes.ForEachLoadedScene([&found](const engine::Scene& scene) {
        for (std::size_t i = 0; i < scene.RootCount(); ++i) scene.Root(i).template GetComponentsInChildren<T>(found);
    });
    return found;
}

void ObservePlayer(const engine::SceneManager& scenes, GameState& state) {
    Player* player = scenes.FindObjectOfType<Player>();
    // Without a player the record stays at zero and hasPlayer at false, so the player part still
    // gets a defined value, for instance while no scene holds one.
    if (!player) return;
    const PlayerModel& model = player->Model();
    state.hasPlayer = model.HasData();
    state.balance = model.Balance();
    state.gems = model.CristalBalance();
    state.level = model.Level();
    state.experience = model.Expirience();
    state.bet = model.Bet();
}

void ObserveMachine(const engine::SceneManager& scenes, GameState& state) {
    const Slots* machine = Slots::Instance();
    if (!machine) return;
    state.machineOpen = machine->SlotIsOpen();
    state.spinning = machine->IsSpin();
    state.bonusGame = machine->IsBonusGameActive();
    state.offsets = machine->Offsets();
    // ::Reel is the machine's component; its icons and spin flag are copied into a
    // GameState::Reel, so the state stays valid after the scene is gone.
    for (const ::Reel* reel : ActiveComponents<::Reel>(scenes)) state.reels.push_back({reel->ViewIds(), reel->Spin()});
}

void ObserveWindows(const engine::SceneManager& scenes, GameState& state) {
    for (const BaseWindow* window : ActiveComponents<BaseWindow>(scenes)) {
        state.openWindows.push_back(window->Owner().Name());
    }
    for (const Popup* popup : ActiveComponents<Popup>(scenes)) state.openWindows.push_back(popup->Owner().Name());
    // The cast gives null when there is no UI or it is not a UIRoot, and the count then stays 0.
    if (const auto* root = dynamic_cast<const UIRoot*>(ToolBox::UI)) state.queuedPopups = root->QueuePopups().Count();
}

void ObserveSpin(const engine::SceneManager& scenes, GameState& state) {
    const ServerInfo* info = scenes.FindObjectOfType<ServerInfo>();
    // Before the first spin data arrives, mode and spinType stay empty.
    if (!info || !info->spinData) return;
    state.mode = info->spinData->currMode;
    state.spinType = info->spinData->type;
}

}  // namespace

GameState GameState::Observe(engine::Engine& engine) {
    GameState state;
    const engine::SceneManager& scenes = engine.Scenes();
    state.scene = scenes.ActiveSceneName();
    const SceneController* controller = scenes.FindObjectOfType<SceneController>();
    state.sceneLoading = controller && controller->IsLoading();
    ObservePlayer(scenes, state);
    ObserveMachine(scenes, state);
    ObserveWindows(scenes, state);
    ObserveSpin(scenes, state);
    return state;
}

StateHash GameState::Hash() const {
    StateHash hash;
    hash.parts[StateHash::SCENE] = engine::Digest().Add(scene).Add(sceneLoading).Value();
    hash.parts[StateHash::PLAYER] =
        engine::Digest().Add(hasPlayer).Add(balance).Add(gems).Add(level).Add(experience).Add(bet).Value();
    engine::Digest reelDigest;
    for (const int offset : offsets) reelDigest.Add(offset);
    for (const Reel& reel : reels) {
        // The icon count goes in ahead of the icons to mark where each reel ends. Still reels
        // {1,2},{3} feed 0,2,1,2,0,1,3, while {1},{2,3} feed 0,1,1,0,2,2,3; without the counts
        // both would feed the same icons in a row.
        reelDigest.Add(reel.spinning).Add(static_cast<int>(reel.icons.size()));
        for (const int icon : reel.icons) reelDigest.Add(icon);
    }
    hash.parts[StateHash::REELS] = reelDigest.Value();
    engine::Digest popupDigest;
    for (const std::string& window : openWindows) popupDigest.Add(window);
    // The cast fixes the type that is fed, as the width of size_t depends on the platform.
    hash.parts[StateHash::POPUPS] = popupDigest.Add(static_cast<std::uint64_t>(queuedPopups)).Value();
    hash.parts[StateHash::FEATURE] =
        engine::Digest().Add(machineOpen).Add(spinning).Add(bonusGame).Add(mode).Add(spinType).Value();
    return hash;
}
