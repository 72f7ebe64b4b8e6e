/*
 * Builds small scenes and compares the names in the collected draw order, where earlier means
 * further behind. An object comes before its children, and a whole subtree stays together.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/DrawOrder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestDriver.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

std::vector<std::string> Names(SceneManager& scenes) {
    std::vector<std::string> names;
    for (GameObject* object : CollectDrawOrder(scenes)) names.push_back(object->Name());
    return names;
}

}  // namespace

TEST(DrawOrder, ParentsComeBeforeChildrenAndDepthOrdersSiblingsStably) {
    TestDriver driver;
    SceneManager& scenes = driver.GetEngine().Scenes();
    Scene& scene = scenes.ActiveScene();
    GameObject& back = scene.CreateObject("Back");
    GameObject& front = scene.CreateObject("Front");
    // Back was created first, yet its greater depth moves it behind Front in the list.
    back.transform.localPosition.z = 1;  // roots sort by depth too
    front.CreateChild("F1");
    GameObject& f2 = front.CreateChild("F2");
    front.CreateChild("F3");
    // F2 moves ahead of its siblings and takes F2a along. F1 and F3 share depth 0 and keep their
    // order of creation.
    f2.transform.localPosition.z = -1;
    f2.CreateChild("F2a");

    EXPECT_THAT(Names(scenes), ElementsAre("Front", "F2", "F2a", "F1", "F3", "Back"));
}

TEST(DrawOrder, InactiveSubtreesAreSkippedAndThePersistentSceneIsDrawnLast) {
    TestDriver driver;
    SceneManager& scenes = driver.GetEngine().Scenes();
    scenes.Register("Level", [](Scene& scene) {
        GameObject& root = scene.CreateObject("Level");
        root.CreateChild("Hidden").SetActive(false);
        // UnderHidden is itself active, so only its parent's state can keep it out.
        root.FindChild("Hidden")->CreateChild("UnderHidden");
        root.CreateChild("Shown");
    });
    GameObject& overlay = scenes.ActiveScene().CreateObject("Overlay");
    // Moves the overlay out of the active scene, so it survives the load below.
    GameObject::DontDestroyOnLoad(overlay);
    scenes.LoadSceneAsync("Level");
    // The load is asynchronous and needs frames to take effect.
    driver.RunFrames(2);

    EXPECT_THAT(Names(scenes), ElementsAre("Level", "Shown", "Overlay"));
}
