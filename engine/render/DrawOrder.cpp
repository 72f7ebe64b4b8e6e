#include "engine/render/DrawOrder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace {

void Walk(GameObject& object, const DrawOrderVisitor& visitor);

// Walks one level (a scene's roots or an object's children) in depth order,
// stable, so equal depths keep sibling order. Nearly every level is in order
// already (all at depth 0) and is walked in place, with nothing allocated;
// only a level out of order is sorted, into a list of its own.
template <typename At>
void WalkLevel(std::size_t count, At at, const DrawOrderVisitor& visitor) {
    const auto depth = [](const GameObject& object) { return object.transform.localPosition.z; };
    bool inOrder = true;
    for (std::size_t i = 1; i < count && inOrder; ++i) inOrder = !(depth(at(i)) < depth(at(i - 1)));
    if (inOrder) {
        for (std::size_t i = 0; i < count; ++i) Walk(at(i), visitor);
        return;
    }
    std::vector<GameObject*> sorted;
    sorted.reserve(count);
    for (std::size_t i = 0; i < count; ++i) sorted.push_back(&at(i));
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const GameObject* a, const GameObject* b) { return depth(*a) < depth(*b); });
    for (GameObject* object : sorted) Walk(*object, visitor);
}

void Walk(GameObject& object, const DrawOrderVisitor& visitor) {
    if (!object.ActiveSelf()) return;
    if (visitor.enter) visitor.enter(object);
    WalkLevel(
        object.ChildCount(), [&](std::size_t i) -> GameObject& { return object.Child(i); }, visitor);
    if (visitor.leave) visitor.leave(object);
}

}  // namespace

void WalkInDrawOrder(Scene& scene, const DrawOrderVisitor& visitor) {
    WalkLevel(
        scene.RootCount(), [&](std::size_t i) -> GameObject& { return scene.Root(i); }, visitor);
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
