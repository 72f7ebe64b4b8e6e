#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: its root objects in order. A scene is built before it is
// activated; its objects get no lifecycle calls until then.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    bool IsActivated() const { return _activated; }

    GameObject& CreateObject(std::string name);
    std::size_t RootCount() const { return _roots.size(); }
    GameObject& Root(std::size_t index) const { return *_roots[index]; }

    // Depth-first, roots in order; inactive objects included when asked.
    GameObject* Find(std::string_view name, bool includeInactive) const;

private:
    friend class GameObject;
    friend class SceneManager;

    void Activate();
    // Tears every object down (OnDisable, OnDestroy) and frees it.
    void Unload();

    std::string _name;
    std::vector<std::unique_ptr<GameObject>> _roots;
    bool _activated = false;
};

}  // namespace engine
