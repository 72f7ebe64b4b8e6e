#pragma once

#include <functional>
#include <vector>

namespace engine {

class GameObject;
class Scene;
class SceneManager;

// The one definition of draw order, shared by the renderer and by pointer hit
// testing (which walks it reversed: topmost first). Objects are visited
// depth-first, a parent before its children; siblings (and a scene's roots)
// in order of localPosition.z, smaller first, then by sibling index. Objects
// inactive in the hierarchy are skipped with their subtrees. A visit reads the
// scene: it must not add, remove or move objects.
void ForEachInDrawOrder(Scene& scene, const std::function<void(GameObject&)>& visit);
// Every loaded scene: the active one first, then the persistent one on top.
void ForEachInDrawOrder(SceneManager& scenes, const std::function<void(GameObject&)>& visit);
// The same order as a list.
std::vector<GameObject*> CollectDrawOrder(SceneManager& scenes);

// The walk behind ForEachInDrawOrder, telling also when an object's subtree is
// done (leave), so a caller can keep a stack (the renderer's clip rects).
struct DrawOrderVisitor {
    std::function<void(GameObject&)> enter;
    std::function<void(GameObject&)> leave;
};
void WalkInDrawOrder(Scene& scene, const DrawOrderVisitor& visitor);

}  // namespace engine
