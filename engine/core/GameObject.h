#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

// Raw pointers to a list of owned objects, for walking it while lifecycle
// calls may change it (objects are never freed before the end of the frame).
std::vector<GameObject*> Snapshot(const std::vector<std::unique_ptr<GameObject>>& objects);

// A named node of a scene: a transform, components and children. Objects are
// owned by their parent (or, at the root, by their scene) and freed at the end
// of the frame in which they are destroyed; keep Ref<GameObject> to hold on.
class GameObject final : public Object {
public:
    GameObject(std::string name, Scene& scene);
    ~GameObject() override;

    Transform transform{*this};

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Live: belongs to an activated scene and is not inside a template that is
    // still being built. Only live objects get lifecycle calls.
    bool IsLive() const;

    Scene& GetScene() const { return *_scene; }
    GameObject* Parent() const { return _parent; }
    // Moves this object under another (nullptr: to the root of its scene),
    // keeping its local transform.
    void SetParent(GameObject* parent);
    GameObject& CreateChild(std::string name);

    std::size_t ChildCount() const { return _children.size(); }
    GameObject& Child(std::size_t index) const { return *_children[index]; }
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Direct child of that name, or a path of names separated by '/'.
    GameObject* FindChild(std::string_view path) const;
    // Depth-first search of all descendants, inactive ones included.
    GameObject* FindDescendant(std::string_view name) const;

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    std::size_t ComponentCount() const { return _components.size(); }
    Component& ComponentAt(std::size_t index) const { return *_components[index]; }

    // The first active object of that name in the loaded scenes.
    static GameObject* Find(std::string_view name);
    // Frees the object and its children at the end of this frame.
    static void Destroy(GameObject& object);
    static void Destroy(Component& component);
    // Keeps a root object alive across scene loads.
    static void DontDestroyOnLoad(GameObject& object);

    // Makes lifecycle state match activation for this object and its subtree.
    void Reconcile();

private:
    friend class Scene;
    friend class Engine;
    friend class ConstructionScope;

    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<GameObject> Detach();
    std::vector<std::unique_ptr<GameObject>>& SiblingList() const;
    void Teardown();
    void FreeComponent(Component& component);
    void MoveToScene(Scene& scene);

    std::string _name;
    Scene* _scene;
    GameObject* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _unborn = false;  // inside a template being built
    bool _tornDown = false;
};

template <typename T, typename... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& component : _components) {
        if (component->IsDestroyRequested()) continue;
        if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
    }
    return nullptr;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (IsDestroyRequested() || (!includeInactive && !ActiveInHierarchy())) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : _children) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <typename T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (const auto& component : _components) {
        if (component->IsDestroyRequested()) continue;
        if (auto* typed = dynamic_cast<T*>(component.get())) out.push_back(typed);
    }
    for (const auto& child : _children) child->GetComponentsInChildren(out, includeInactive);
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* object = this; object; object = object->_parent) {
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

}  // namespace engine
