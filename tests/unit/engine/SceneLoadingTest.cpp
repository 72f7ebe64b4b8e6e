/*
 * Drives scene loads frame by frame and checks progress, activation, unloading, the art cache and
 * failure. The fixture registers two small scenes whose root carries a Counter, and the counts
 * show whether a scene's components have woken or been destroyed. LoadSceneAsync only makes the
 * request; the load advances as the driver runs frames, so each test requests, runs frames and
 * then looks.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/art/ArtCache.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestDriver.h"

using namespace engine;

namespace {

// Global because the components that count are destroyed with their scenes, while the totals must
// still be readable.
int g_awakened = 0;
int g_destroyed = 0;

struct Counter : Component {
    void Awake() override { ++g_awakened; }
    void OnDestroy() override { ++g_destroyed; }
};

class SceneLoading : public ::testing::Test {
protected:
    void SetUp() override {
        // Globals outlast a single test, so they start again from zero here.
        g_awakened = g_destroyed = 0;
        for (const char* name : {"Lobby", "AFRICA"}) {
            // The builder runs later, when the scene is loaded. It copies the pointer to the
            // literal, which stays valid after the loop variable is gone.
            scenes().Register(
                name, [name](Scene& scene) { scene.CreateObject(std::string(name) + "Root").AddComponent<Counter>(); });
        }
    }
    SceneManager& scenes() { return driver.GetEngine().Scenes(); }
    TestDriver driver;
};

}  // namespace

TEST_F(SceneLoading, HeldActivationStopsAtNinetyPercentUntilAllowed) {
    auto load = scenes().LoadSceneAsync("Lobby");
    // Must be set before the first frame runs, or the scene could activate at once. Held, the load
    // stays at 0.9 however many frames pass.
    load->allowSceneActivation = false;
    EXPECT_FLOAT_EQ(load->Progress(), 0);

    driver.RunFrames(5);
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(g_awakened, 0);  // built, but nothing has woken
    // Find does not see objects of a scene that is built but not yet activated.
    EXPECT_EQ(GameObject::Find("LobbyRoot"), nullptr);

    load->allowSceneActivation = true;
    driver.RunFrames(1);
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(g_awakened, 1);
    EXPECT_EQ(scenes().ActiveSceneName(), "Lobby");
}

TEST_F(SceneLoading, LoadingASceneUnloadsThePreviousOneButNotSurvivors) {
    scenes().LoadSceneAsync("Lobby");
    driver.RunFrames(2);
    GameObject& survivor = scenes().ActiveScene().CreateObject("Survivor");
    GameObject::DontDestroyOnLoad(survivor);
    Ref<GameObject> survivorRef(survivor);

    bool completed = false;
    scenes().LoadSceneAsync("AFRICA")->OnCompleted([&] { completed = true; });
    driver.RunFrames(2);
    EXPECT_TRUE(completed);
    // The one destroyed Counter is the lobby's. The survivor has none, so its fate is read from
    // the Ref, which tests false once its object is gone.
    EXPECT_EQ(g_destroyed, 1);
    EXPECT_EQ(GameObject::Find("LobbyRoot"), nullptr);
    EXPECT_NE(GameObject::Find("AFRICARoot"), nullptr);
    EXPECT_TRUE(survivorRef);
}

TEST_F(SceneLoading, LeavingASceneDropsTheArtNothingHoldsAndKeepsWhatIsShownOrHeld) {
    const auto make = [] { return Sprite::SolidColor(4, 4, Color::White()); };
    scenes().Register("Gallery", [make](Scene& scene) {
        scene.CreateObject("Shown").AddComponent<Image>(ArtCache::Get("scene-test/shown", make));
    });
    const std::shared_ptr<Sprite> held = ArtCache::Get("scene-test/held", make);
    // The result is dropped, so nothing outside the cache holds this sprite when the scene
    // changes.
    ArtCache::Get("scene-test/loose", make);
    scenes().LoadSceneAsync("Gallery");
    driver.RunFrames(2);
    ASSERT_EQ(scenes().ActiveSceneName(), "Gallery");

    // Later checks compare against this base, as the total also includes art made before. Asking
    // again for a key still cached adds nothing; a dropped one is made anew and adds one.
    const std::size_t made = ArtCache::MadeCount();
    EXPECT_EQ(ArtCache::Get("scene-test/held", make), held);
    ArtCache::Get("scene-test/shown", make);
    EXPECT_EQ(ArtCache::MadeCount(), made);
    ArtCache::Get("scene-test/loose", make);
    EXPECT_EQ(ArtCache::MadeCount(), made + 1) << "art nothing held outlived the scene change";

    scenes().LoadSceneAsync("Lobby");
    driver.RunFrames(2);
    ArtCache::Get("scene-test/shown", make);
    EXPECT_EQ(ArtCache::MadeCount(), made + 2) << "the art of the scene left was kept";
}

// Scenes that cannot be made: one nobody registered, one whose builder throws half-way.
class SceneLoadFailure : public SceneLoading, public ::testing::WithParamInterface<const char*> {};

TEST_P(SceneLoadFailure, FailsWithoutTouchingTheLoadedOne) {
    scenes().Register("Broken", [](Scene& scene) {
        // The root exists before the builder throws, so the test can tell whether a half-built
        // scene is thrown away without waking.
        scene.CreateObject("BrokenRoot").AddComponent<Counter>();
        throw std::runtime_error("bad data");
    });
    scenes().LoadSceneAsync("Lobby");
    driver.RunFrames(2);
    auto load = scenes().LoadSceneAsync(GetParam());
    driver.RunFrames(2);
    // A failed load counts as done too, so code that waits for the end has to ask Failed as well.
    EXPECT_TRUE(load->IsDone());
    EXPECT_TRUE(load->Failed());
    EXPECT_EQ(scenes().ActiveSceneName(), "Lobby");
    EXPECT_EQ(GameObject::Find("BrokenRoot"), nullptr);
    // The one awakening is the lobby's; it was neither reloaded nor joined by the broken scene's
    // Counter.
    EXPECT_EQ(g_awakened, 1);
}

INSTANTIATE_TEST_SUITE_P(Unmade, SceneLoadFailure, ::testing::Values("Nowhere", "Broken"));
