#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"

namespace engine {

// Scenes are made by builder functions registered under their names. Loading
// one replaces the loaded scene; objects marked to survive loads live in the
// persistent scene, which is never unloaded. Loads are asynchronous: the new
// scene is built at the end of the frame in which it was asked for, and
// activated (the old one unloaded first) at the end of the first frame in
// which its activation is allowed.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();

    void Register(std::string name, Builder builder);
    bool IsRegistered(std::string_view name) const;

    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string name);
    // Loads asked for since the manager was made: a new one means the
    // active scene is about to be left.
    std::uint64_t LoadsAsked() const { return _loadsAsked; }

    // The scene most recently activated, or the persistent scene before any.
    Scene& ActiveScene();
    Scene& PersistentScene() { return *_persistent; }
    // Name of the active scene ("" before the first load).
    std::string ActiveSceneName() const;

    GameObject* FindObject(std::string_view name, bool includeInactive = false) const;
    // The first component of that type on an active object that is not being
    // destroyed, searching the active scene first, then the persistent one.
    template <typename T>
    T* FindObjectOfType() const;
    template <typename Visit>
    void ForEachLoadedScene(Visit visit) const;

    // Advances the pending loads; called once per frame by the engine.
    void ProcessLoads();

    // Unloads every scene, the persistent one included.
    void UnloadAll();

private:
    struct PendingLoad {
        std::string name;
        std::shared_ptr<AsyncOperation> operation;
        std::unique_ptr<Scene> scene;  // built, not yet activated
    };

    void Build(PendingLoad& load);
    void Activate(PendingLoad& load);

    std::map<std::string, Builder, std::less<>> _builders;
    std::unique_ptr<Scene> _persistent;
    std::unique_ptr<Scene> _active;
    std::deque<PendingLoad> _pending;
    std::uint64_t _loadsAsked = 0;
};

template <typename Visit>
void SceneManager::ForEachLoadedScene(Visit visit) const {
    if (_active) visit(*_active);
    visit(*_persistent);
}

template <typename T>
T* SceneManager::FindObjectOfType() const {
    T* found = nullptr;
    ForEachLoadedScene([&found](const Scene& scene) {
        for (std::size_t i = 0; i < scene.RootCount() && !found; ++i) {
            found = scene.Root(i).template GetComponentInChildren<T>();
        }
    });
    return found;
}

}  // namespace engine
