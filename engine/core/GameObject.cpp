/*
 * Keeps the object tree and its ownership: a parent owns its children, a scene owns its roots, and
 * moving an object means passing its owning pointer from one list to another. Changes that can
 * affect whether components should run, such as activation, a new parent or a new scene, end in
 * Reconcile(), which walks the subtree. Destroy() only marks and queues; the engine later calls
 * Teardown() and drops the pointer that Detach() returns.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

std::vector<GameObject*> Snapshot(const std::vector<std::unique_ptr<GameObject>>& objects) {
    std::vector<GameObject*> pointers;
    pointers.reserve(objects.size());
    for (const auto& object : objects) pointers.push_back(object.get());
    return pointers;
}

GameObject::GameObject(std::string name, Scene& scene)
    : _name(std::move(name)), _scene(&scene), _unborn(Engine::Current().IsConstructing()) {
    // EndConstruction() clears the unborn flag only on noted objects; without this the object
    // would never become live.
    if (_unborn) Engine::Current().NoteConstructed(*this);
}

GameObject::~GameObject() {
    // Children first, then components, so nothing outlives what it points to.
    _children.clear();
    _components.clear();
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* object = this; object; object = object->_parent) {
        if (!object->_activeSelf) return false;
    }
    return true;
}

// Torn-down objects are excluded too, so nothing becomes live again once its teardown has begun.
bool GameObject::IsLive() const { return !_unborn && !_tornDown && _scene->IsActivated(); }

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    // The flag changes before Reconcile(), which has to act on the new state.
    _activeSelf = active;
    Reconcile();
}

void GameObject::Reconcile() {
    // Components are only ever added during lifecycle calls, so an index loop
    // sees them all; children may also move away, so they are a snapshot.
    for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->Reconcile();
    if (_children.empty()) return;
    for (GameObject* child : Snapshot(_children)) child->Reconcile();
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    // Owner and list entry are in place before Reconcile(), whose lifecycle calls may look up the
    // owner or its components.
    component->_owner = this;
    _components.push_back(std::move(component));
    // Refers to the component itself, not to its slot in the vector, so it survives a reallocation
    // when Reconcile() leads to more components being added.
    Component& attached = *_components.back();
    attached.Reconcile();
    return attached;
}

// The list that owns this object. It is worked out from _parent and _scene, so changing either
// before Detach() would make the search look in the wrong list.
std::vector<std::unique_ptr<GameObject>>& GameObject::SiblingList() const {
    return _parent ? _parent->_children : _scene->_roots;
}

// Takes the object out of its owner's list and hands ownership to the caller; ignoring the result
// frees the object. It must be in that list, as the search result is used unchecked. _parent keeps
// its old value.
std::unique_ptr<GameObject> GameObject::Detach() {
    auto& siblings = SiblingList();
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    return self;
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == _parent) return;
    // Walks up from the new parent. Meeting this object, even as the parent itself, would close a
    // cycle that no root owns.
    for (const GameObject* ancestor = parent; ancestor; ancestor = ancestor->_parent) {
        if (ancestor == this) {
            Log::Error("GameObject::SetParent: " + _name + " cannot become a child of its own descendant");
            return;
        }
    }
    // Detached while _parent still names the old owner; the object then goes to the end of the new
    // list.
    std::unique_ptr<GameObject> self = Detach();
    _parent = parent;
    if (parent) {
        if (parent->_scene != _scene) MoveToScene(*parent->_scene);
        parent->_children.push_back(std::move(self));
    } else {
        _scene->_roots.push_back(std::move(self));
    }
    // The new ancestors may be inactive, or the new scene not activated.
    Reconcile();
}

// Updates the scene pointers of the subtree only; the caller moves the owning pointer and
// reconciles.
void GameObject::MoveToScene(Scene& scene) {
    _scene = &scene;
    for (const auto& child : _children) child->MoveToScene(scene);
}

GameObject& GameObject::CreateChild(std::string name) {
    _children.push_back(std::make_unique<GameObject>(std::move(name), *_scene));
    GameObject& child = *_children.back();
    // The constructor has already noted an unborn child without a parent, which is why
    // EndConstruction() looks at parents only when the batch ends.
    child._parent = this;
    child.Reconcile();
    return child;
}

std::size_t GameObject::SiblingIndex() const {
    const auto& siblings = SiblingList();
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
    return static_cast<std::size_t>(it - siblings.begin());
}

void GameObject::SetSiblingIndex(std::size_t index) {
    auto& siblings = SiblingList();
    const std::size_t from = SiblingIndex();
    // Too large an index means the last place. The list holds at least this object, so the
    // subtraction cannot wrap.
    index = std::min(index, siblings.size() - 1);
    if (from == index) return;
    auto self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    // The index counts places after the removal: moving A to 2 in A, B, C, D leaves B, C, D and
    // then gives B, C, A, D.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(SiblingList().size() - 1); }

GameObject* GameObject::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& child : _children) {
        if (child->_name != head || child->IsDestroyRequested()) continue;
        if (slash == std::string_view::npos) return child.get();
        // For "Panel/Title" this searches "Title" below a child named "Panel". If that fails, the
        // loop tries the next child with the same name.
        if (GameObject* found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

GameObject* GameObject::FindDescendant(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_name == name && !child->IsDestroyRequested()) return child.get();
        if (GameObject* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

GameObject* GameObject::Find(std::string_view name) { return Engine::Current().Scenes().FindObject(name); }

void GameObject::Destroy(GameObject& object) {
    // The mark keeps an object from being queued twice. Its children are not marked; they are
    // freed along with it.
    if (object.IsDestroyRequested()) return;
    object.MarkDestroyRequested();
    Engine::Current().QueueDestroy(object);
}

void GameObject::Destroy(Component& component) {
    if (component.IsDestroyRequested()) return;
    component.MarkDestroyRequested();
    Engine::Current().QueueDestroy(component);
}

void GameObject::DontDestroyOnLoad(GameObject& object) {
    if (object._parent) {
        Log::Warning("DontDestroyOnLoad only works for root objects: " + object._name);
        return;
    }
    Scene& persistent = Engine::Current().Scenes().PersistentScene();
    if (object._scene == &persistent) return;
    // Detach() has to come before MoveToScene(), because a root's list is found through its scene.
    std::unique_ptr<GameObject> self = object.Detach();
    object.MoveToScene(persistent);
    persistent._roots.push_back(std::move(self));
    object.Reconcile();
}

void GameObject::Teardown() {
    if (_tornDown) return;
    // Set before the loops, so a nested call returns at once and components are torn down through
    // here only once.
    _tornDown = true;
    // Index loops, because OnDestroy may add to these lists while they are walked.
    for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->Teardown();
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->Teardown();
}

void GameObject::FreeComponent(Component& component) {
    component.Teardown();
    // Searched by address after Teardown(), since OnDestroy may have changed the list. Erasing the
    // entry frees the component.
    std::erase_if(_components, [&component](const auto& p) { return p.get() == &component; });
}

}  // namespace engine
