/*
 * Pins down when components get their lifecycle calls and how objects are found, ordered, laid out
 * and freed. Recorder components append each call to one shared list, and the tests compare that
 * list with the exact expected order after activating, destroying or running frames. The Lifecycle
 * fixture gives every test a new TestDriver and an empty list; the Hierarchy tests need no
 * recording and make their own driver. Destruction is deferred, so tests run a frame before
 * checking its effects.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestDriver.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Shared by all recorders, so the order between different objects can be checked too. Tests clear
// it midway to look at one phase alone.
std::vector<std::string> g_calls;

// Writes every lifecycle call it gets as "<tag>.<call>".
class Recorder : public Component {
public:
    explicit Recorder(std::string tag) : _tag(std::move(tag)) {}

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* call) { g_calls.push_back(_tag + "." + call); }
    std::string _tag;
};

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    Scene& ActiveScene() { return driver.GetEngine().Scenes().ActiveScene(); }
    TestDriver driver;
};

}  // namespace

TEST_F(Lifecycle, AddingToALiveObjectWakesAndEnablesAtOnceAndStartsBeforeTheFirstUpdate) {
    GameObject& object = ActiveScene().CreateObject("A");
    object.AddComponent<Recorder>("a");
    EXPECT_THAT(g_calls, ElementsAre("a.Awake", "a.OnEnable"));
    g_calls.clear();
    // Two frames show that Start comes once, before the first Update, and is not repeated in the
    // second.
    driver.RunFrames(2);
    EXPECT_THAT(g_calls, ElementsAre("a.Start", "a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate"));
}

TEST_F(Lifecycle, AnInactiveObjectWakesOnlyWhenActivatedAndParentsGoFirst) {
    GameObject& parent = ActiveScene().CreateObject("P");
    // Must come before the components are added; on an active object they would wake at once.
    parent.SetActive(false);
    parent.AddComponent<Recorder>("p");
    // The child was never switched off itself; it stays asleep because its parent is inactive.
    parent.CreateChild("C").AddComponent<Recorder>("c");
    EXPECT_THAT(g_calls, IsEmpty());

    parent.SetActive(true);
    EXPECT_THAT(g_calls, ElementsAre("p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"));
    g_calls.clear();
    parent.SetActive(false);
    EXPECT_THAT(g_calls, ElementsAre("p.OnDisable", "c.OnDisable"));
}

TEST_F(Lifecycle, ADisabledComponentWakesButDoesNotEnableOrUpdate) {
    GameObject& object = ActiveScene().CreateObject("A");
    object.SetActive(false);
    Recorder& recorder = object.AddComponent<Recorder>("a");
    // Disabled while the object is still inactive, so that Awake is the first call it could get
    // and OnEnable is never due.
    recorder.SetEnabled(false);
    object.SetActive(true);
    driver.RunFrames(1);
    EXPECT_THAT(g_calls, ElementsAre("a.Awake"));
}

TEST_F(Lifecycle, DestroyRunsAtTheEndOfTheFrameDisablingThenDestroyingChildrenToo) {
    GameObject& parent = ActiveScene().CreateObject("P");
    parent.AddComponent<Recorder>("p");
    parent.CreateChild("C").AddComponent<Recorder>("c");
    // Uses up Start, so the list after the clear holds only what the frame of destruction adds.
    driver.RunFrames(1);
    g_calls.clear();

    GameObject::Destroy(parent);
    EXPECT_THAT(g_calls, IsEmpty());
    EXPECT_EQ(GameObject::Find("P"), nullptr);  // no longer found, though it runs to the end of the frame
    driver.RunFrames(1);
    // The doomed objects still get a full frame of updates. Then the parent is disabled and
    // destroyed before its child, object by object, not all OnDisable calls first.
    EXPECT_THAT(g_calls,
                ElementsAre("p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate", "p.OnDisable", "p.OnDestroy",
                            "c.OnDisable", "c.OnDestroy"));
}

TEST_F(Lifecycle, RefsReadAsNullOnceTheirTargetIsFreed) {
    GameObject& object = ActiveScene().CreateObject("A");
    Recorder& recorder = object.CreateChild("B").AddComponent<Recorder>("b");
    Ref<GameObject> objectRef(object);
    Ref<Recorder> componentRef(recorder);
    // A Ref to a derived type converts to one of its base, and the converted one must be cleared
    // as well.
    Ref<Component> baseRef = componentRef;

    // Only the parent is destroyed by name; componentRef points into its child, so it also shows
    // that children are freed along.
    GameObject::Destroy(object);
    EXPECT_TRUE(objectRef);  // still there until the end of the frame
    driver.RunFrames(1);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(baseRef.Get(), nullptr);
}

TEST_F(Lifecycle, DestroyingOneComponentLeavesItsObject) {
    GameObject& object = ActiveScene().CreateObject("A");
    Recorder& doomed = object.AddComponent<Recorder>("a");
    object.AddComponent<Recorder>("b");
    GameObject::Destroy(doomed);
    // After this frame the doomed reference dangles and must not be used.
    driver.RunFrames(1);
    EXPECT_EQ(object.ComponentCount(), 1u);
    EXPECT_THAT(g_calls, ::testing::Contains("a.OnDestroy"));
    EXPECT_THAT(g_calls, ::testing::Not(::testing::Contains("b.OnDestroy")));
}

TEST_F(Lifecycle, ATemplateWakesWholeSoAwakeSeesItsSiblings) {
    // Looks for a child that the template creates only after adding this component. If Awake ran
    // inside AddComponent, as it does on a live object, sawChild would stay false.
    struct Needy : Component {
        bool sawChild = false;
        void Awake() override { sawChild = Owner().FindChild("Part") != nullptr; }
    };
    driver.GetEngine().GetResources().Register("UI/Thing", [](GameObject& root) {
        root.AddComponent<Needy>();
        root.CreateChild("Part");
    });
    GameObject* copy = driver.GetEngine().GetResources().Instantiate("UI/Thing");
    ASSERT_NE(copy, nullptr);
    // The copy is named after the last part of the path: "UI/Thing" gives "Thing".
    EXPECT_EQ(copy->Name(), "Thing");
    EXPECT_TRUE(copy->GetComponent<Needy>()->sawChild);
}

TEST_F(Lifecycle, LoadAllFindsTemplatesUnderAFolderOnly) {
    Resources& resources = driver.GetEngine().GetResources();
    // "AFRICAN/1" begins with the same letters but lies in another folder, so a plain prefix
    // comparison would wrongly include it.
    for (const char* path : {"AFRICA/55", "AFRICA/Card", "AFRICAN/1", "UI/Popups/Reward"}) {
        resources.Register(path, [](GameObject&) {});
    }
    std::vector<std::string> paths;
    for (const Template* found : resources.LoadAll("AFRICA")) paths.push_back(found->path);
    EXPECT_THAT(paths, ElementsAre("AFRICA/55", "AFRICA/Card"));
    EXPECT_EQ(resources.Instantiate("Missing/Thing"), nullptr);
}

TEST_F(Lifecycle, AnExceptionInUpdateIsLoggedAndOtherComponentsStillRun) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    GameObject& object = ActiveScene().CreateObject("A");
    // Added before the recorder, so the exception is raised with another component still waiting
    // for its Update.
    object.AddComponent<Thrower>();
    object.AddComponent<Recorder>("a");
    std::vector<std::string> exceptions;
    const auto listener = Log::AddListener([&](LogLevel level, std::string_view message, std::string_view) {
        if (level == LogLevel::Exception) exceptions.emplace_back(message);
    });
    driver.RunFrames(1);
    // The listener writes to a local vector by reference, so it has to be removed before the test
    // returns.
    Log::RemoveListener(listener);
    EXPECT_THAT(exceptions, ElementsAre("Update: boom"));
    EXPECT_THAT(g_calls, ::testing::Contains("a.Update"));
}

TEST(Hierarchy, FindWorksByNameAndPathAndSkipsInactiveGlobally) {
    TestDriver driver;
    GameObject& root = driver.GetEngine().Scenes().ActiveScene().CreateObject("Root");
    GameObject& panel = root.CreateChild("Panel");
    panel.CreateChild("Button");
    EXPECT_EQ(root.FindChild("Panel/Button"), root.FindDescendant("Button"));
    EXPECT_NE(GameObject::Find("Button"), nullptr);
    // Only the panel is switched off, yet the button below it disappears from the global search. A
    // search from a known root still finds it.
    panel.SetActive(false);
    EXPECT_EQ(GameObject::Find("Button"), nullptr);
    EXPECT_NE(root.FindDescendant("Button"), nullptr);
}

TEST(Hierarchy, SiblingOrderCanBeChanged) {
    TestDriver driver;
    GameObject& root = driver.GetEngine().Scenes().ActiveScene().CreateObject("Root");
    for (const char* name : {"a", "b", "c"}) root.CreateChild(name);
    // From a, b, c this gives c, a, b. Child(1) is then a, and moving it last gives c, b, a.
    root.Child(2).SetAsFirstSibling();
    root.Child(1).SetAsLastSibling();
    EXPECT_EQ(root.Child(0).Name() + root.Child(1).Name() + root.Child(2).Name(), "cba");
}

TEST(Hierarchy, RectLayoutFollowsAnchorsPivotAndParent) {
    TestDriver driver;
    GameObject& panel = driver.GetEngine().Scenes().ActiveScene().CreateObject("Panel");
    panel.transform.SetSize({400, 200});  // centred on the 1080 x 1920 canvas
    GameObject& corner = panel.CreateChild("Corner");
    corner.transform.SetAnchors({0, 0});
    corner.transform.pivot = {0, 0};
    corner.transform.SetSize({10, 10});
    // The panel's centre is (540, 960) and half its size is (200, 100), so its minimum corner,
    // where the child is anchored, is (340, 860).
    EXPECT_EQ(corner.transform.WorldPosition(), (Vec2{540 - 200, 960 - 100}));

    GameObject& fill = panel.CreateChild("Fill");
    fill.transform.Stretch(10, 20, 30, 40);
    // The insets are taken off both sides: 400 - 10 - 30 = 360 wide and 200 - 20 - 40 = 140 high.
    EXPECT_EQ(fill.transform.Size(), (Vec2{360, 140}));
    EXPECT_EQ(fill.transform.LocalToWorld(fill.transform.LocalRect().min), (Vec2{340 + 10, 860 + 20}));

    // Given in world space although the parent is offset, so reading it back checks the conversion
    // both ways, within rounding.
    fill.transform.SetWorldPosition({100, 100});
    EXPECT_NEAR(fill.transform.WorldPosition().x, 100, 1e-3);
    EXPECT_NEAR(fill.transform.WorldPosition().y, 100, 1e-3);
}
