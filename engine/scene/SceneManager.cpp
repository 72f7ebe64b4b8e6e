/*
 * Queues scene loads and carries each out in two steps, so that a new scene is not activated in
 * the pass that built it. LoadSceneAsync only appends to the queue; ProcessLoads works on the
 * front entry, handing it to Build and, in a later call, to Activate. The caller follows the load
 * through the shared AsyncOperation, whose allowSceneActivation flag holds back the second step
 * and with it the loads queued behind.
 */
#include "engine/scene/SceneManager.h"

#include "engine/art/ArtCache.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "engine/core/ProcessMemory.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
// Progress rests here until Activate completes the operation, so a caller holding activation back
// must not wait for more before allowing it.
constexpr float BUILT_PROGRESS = 0.9f;
}

SceneManager::SceneManager() : _persistent(std::make_unique<Scene>("DontDestroyOnLoad")) { _persistent->Activate(); }

SceneManager::~SceneManager() { UnloadAll(); }

void SceneManager::Register(std::string name, Builder builder) { _builders[std::move(name)] = std::move(builder); }

bool SceneManager::IsRegistered(std::string_view name) const { return _builders.contains(name); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string name) {
    auto operation = std::make_shared<AsyncOperation>();
    ++_loadsAsked;
    _pending.push_back({std::move(name), operation, nullptr});
    return operation;
}

Scene& SceneManager::ActiveScene() { return _active ? *_active : *_persistent; }

std::string SceneManager::ActiveSceneName() const { return _active ? _active->Name() : std::string(); }

GameObject* SceneManager::FindObject(std::string_view name, bool includeInactive) const {
    GameObject* found = nullptr;
    ForEachLoadedScene([&](const Scene& scene) {
        // The visit goes on to the persistent scene after a hit; the check keeps the active
        // scene's match.
        if (!found) found = scene.Find(name, includeInactive);
    });
    return found;
}

void SceneManager::ProcessLoads() {
    // One load at a time, in the order they were asked for.
    while (!_pending.empty()) {
        PendingLoad& load = _pending.front();
        if (!load.scene) {
            Build(load);
            if (load.operation->Failed()) {
                _pending.pop_front();
                continue;
            }
            return;  // activation waits at least until the next frame
        }
        if (!load.operation->allowSceneActivation) return;
        // `load` refers into the queue and dangles after the pop, hence the move. The loop then
        // builds the next load in this same call.
        PendingLoad done = std::move(load);
        _pending.pop_front();
        Activate(done);
    }
}

void SceneManager::Build(PendingLoad& load) {
    auto builder = _builders.find(load.name);
    if (builder == _builders.end()) {
        Log::Error("Scene '" + load.name + "' is not registered");
        load.operation->Complete(true);
        return;
    }
    load.scene = std::make_unique<Scene>(load.name);
    const std::string what = "Building scene '" + load.name + "'";
    if (!Guarded(what.c_str(), [&] { builder->second(*load.scene); })) {
        // Half a scene is no scene: the load fails and the loaded one stays.
        load.scene.reset();
        load.operation->Complete(true);
        return;
    }
    load.operation->SetProgress(BUILT_PROGRESS);
}

void SceneManager::Activate(PendingLoad& load) {
    // The old scene is unloaded and destroyed before unused art is dropped, so that art it alone
    // held can go too.
    if (_active) _active->Unload();
    _active = std::move(load.scene);
    _active->Activate();
    ArtCache::DropUnused();
    ProcessMemory::ReturnFreedPages();
    load.operation->Complete(false);
}

void SceneManager::UnloadAll() {
    _pending.clear();
    if (_active) _active->Unload();
    _active.reset();
    // Unloaded but not reset, since ActiveScene and ForEachLoadedScene dereference it unchecked.
    _persistent->Unload();
}

}  // namespace engine
