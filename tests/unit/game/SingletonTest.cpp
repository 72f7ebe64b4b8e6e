/*
 * Compares how three kinds of singleton component behave when scenes are loaded one after another.
 * Two scenes create the same pair of manager objects, so each load brings a further copy of both.
 * The cross-scene kind keeps one object in the persistent scene and lets the newcomer replace it,
 * the scene kind is looked up afresh in the new scene, and the mono kind creates itself on first
 * use and outlives loads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestDriver.h"
#include "game/foundation/MonoSinglton.h"
#include "game/foundation/Singleton.h"
#include "game/foundation/SingletonCrossScene.h"
#include "tests/support/LogCapture.h"

using engine::GameObject;
using engine::TestDriver;

namespace {

class Ads : public SingletonCrossScene<Ads> {};
class Audio : public Singleton<Audio> {};
// No scene creates this one, so its first Instance() call finds nothing and has to make the
// object.
class Service : public MonoSinglton<Service> {};

class Singletons : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"Lobby", "AFRICA"}) {
            driver.GetEngine().Scenes().Register(name, [](engine::Scene& scene) {
                scene.CreateObject("AdsManager").AddComponent<Ads>();
                scene.CreateObject("AudioManager").AddComponent<Audio>();
            });
        }
    }
    void Load(const char* scene) {
        driver.GetEngine().Scenes().LoadSceneAsync(scene);
        // The load finishes over the following frames; Instance() is meaningful for the new scene
        // only after them.
        driver.RunFrames(3);
    }
    int CountObjectsNamed(const std::string& name) {
        int count = 0;
        driver.GetEngine().Scenes().ForEachLoadedScene([&](const engine::Scene& scene) {
            // The comparison adds 1 or 0. Root objects alone are looked at, so a nested object of
            // that name would not count.
            for (std::size_t i = 0; i < scene.RootCount(); ++i) count += scene.Root(i).Name() == name;
        });
        return count;
    }
    TestDriver driver;
};

}  // namespace

TEST_F(Singletons, ACrossSceneCopyLoadedAgainReplacesTheOlderOne) {
    Load("Lobby");
    Ads* first = Ads::Instance();
    ASSERT_NE(first, nullptr);
    // A Ref turns false once its object is destroyed, whereas the raw pointer would give no sign
    // of it.
    engine::Ref<Ads> firstRef(first);

    Load("AFRICA");
    EXPECT_FALSE(firstRef);
    EXPECT_EQ(CountObjectsNamed("Ads [CrossSceneSinglton]"), 1);
    Ads* second = Ads::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(&second->Owner().GetScene(), &driver.GetEngine().Scenes().PersistentScene());

    // A third load repeats the replacement with a copy that already lives in the persistent scene,
    // and copies still must not pile up.
    Load("Lobby");
    EXPECT_EQ(CountObjectsNamed("Ads [CrossSceneSinglton]"), 1);
    EXPECT_NE(Ads::Instance(), nullptr);
}

TEST_F(Singletons, ASceneSingletonIsFoundAgainAfterItsSceneIsReplaced) {
    Load("Lobby");
    Audio* lobbys = Audio::Instance();
    ASSERT_NE(lobbys, nullptr);
    // The scene named it AudioManager; the suffix is added by the singleton.
    EXPECT_EQ(lobbys->Owner().Name(), "AudioManager [Singlton]");
    Load("AFRICA");
    Audio* africas = Audio::Instance();
    ASSERT_NE(africas, nullptr);
    EXPECT_EQ(africas->Owner().GetScene().Name(), "AFRICA");
}

TEST_F(Singletons, AMonoSingletonIsCreatedOnceWithOneWarningAndSurvivesLoads) {
    Load("Lobby");
    // Starts after the load, so messages from loading the scene are not among those compared.
    testsupport::LogCapture log;
    Service* created = Service::Instance();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->Owner().Name(), "[Mono]Service");
    EXPECT_EQ(Service::Instance(), created);
    EXPECT_EQ(log.messages, std::vector<std::string>{"No instance of Service add new on scene!"});

    Load("AFRICA");
    EXPECT_EQ(Service::Instance(), created);
    // Forgets the stored instance but leaves the object alive, which is why the next call can find
    // it without a second warning.
    Service::Delete();
    EXPECT_EQ(Service::Instance(), created);  // found again in the loaded scenes, not created anew
    EXPECT_EQ(log.messages.size(), 1u);
}
