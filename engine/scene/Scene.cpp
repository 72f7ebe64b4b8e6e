#include "engine/scene/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name) : _name(std::move(name)) {}

Scene::~Scene() { Unload(); }

GameObject& Scene::CreateObject(std::string name) {
    _roots.push_back(std::make_unique<GameObject>(std::move(name), *this));
    GameObject& object = *_roots.back();
    object.Reconcile();
    return object;
}

namespace {
GameObject* FindIn(const GameObject& object, std::string_view name, bool includeInactive) {
    if (!includeInactive && !object.ActiveInHierarchy()) return nullptr;
    if (object.Name() == name && !object.IsDestroyRequested()) return const_cast<GameObject*>(&object);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (GameObject* found = FindIn(object.Child(i), name, includeInactive)) return found;
    }
    return nullptr;
}
}  // namespace

GameObject* Scene::Find(std::string_view name, bool includeInactive) const {
    for (const auto& root : _roots) {
        if (GameObject* found = FindIn(*root, name, includeInactive)) return found;
    }
    return nullptr;
}

void Scene::Activate() {
    _activated = true;
    // A snapshot: an Awake may move roots away (to the persistent scene) or
    // add new ones, which come to life as they are made.
    for (GameObject* root : Snapshot(_roots)) root->Reconcile();
}

void Scene::Unload() {
    // Index loop: an OnDestroy may add roots; they are torn down too.
    for (std::size_t i = 0; i < _roots.size(); ++i) _roots[i]->Teardown();
    _roots.clear();
    _activated = false;
}

}  // namespace engine
