#include "engine/render/DrawOrder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace {

// Stable by z, so equal depths keep sibling order; small lists are the rule.
template <typename At>
void SortByDepth(std::vector<GameObject*>& objects, std::size_t count, At at) {
    objects.clear();
    for (std::size_t i = 0; i < count; ++i) objects.push_back(&at(i));
    std::stable_sort(objects.begin(), objects.end(), [](const GameObject* a, const GameObject* b) {
        return a->transform.localPosition.z < b->transform.localPosition.z;
    });
}

void Walk(GameObject& object, const DrawOrderVisitor& visitor) {
    if (!object.ActiveSelf()) return;
    if (visitor.enter) visitor.enter(object);
    std::vector<GameObject*> children;
    SortByDepth(children, object.ChildCount(), [&](std::size_t i) -> GameObject& { return object.Child(i); });
    for (GameObject* child : children) Walk(*child, visitor);
    if (visitor.leave) visitor.leave(object);
}

}  // namespace

void WalkInDrawOrder(Scene& scene, const DrawOrderVisitor& visitor) {
    std::vector<GameObject*> roots;
    SortByDepth(roots, scene.RootCount(), [&](std::size_t i) -> GameObject& { return scene.Root(i); });
    for (GameObject* root : roots) Walk(*root, visitor);
}

void ForEachInDrawOrder(Scene& scene, const std::function<void(GameObject&)>& visit) {
    WalkInDrawOrder(scene, {visit, nullptr});
}

void ForEachInDrawOrder(SceneManager& scenes, const std::function<void(GameObject&)>& visit) {
    scenes.ForEachLoadedScene([&](Scene& scene) { ForEachInDrawOrder(scene, visit); });
}

std::vector<GameObject*> CollectDrawOrder(SceneManager& scenes) {
    std::vector<GameObject*> ordered;
    ForEachInDrawOrder(scenes, [&](GameObject& object) { ordered.push_back(&object); });
    return ordered;
}

}  // namespace engine
