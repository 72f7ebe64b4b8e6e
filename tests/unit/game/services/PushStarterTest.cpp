/*
 * Delivers notifications through a local push service and compares the log lines they produce. The
 * service and application id are configured first, but nothing is logged until a scene with the
 * component has run, so an earlier notification stays queued in the service. Once the component
 * has started, the queued one is logged first and later ones follow in order of delivery.
 */
#include "game/services/PushStarter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestDriver.h"
#include "platform/push/LocalPushService.h"

namespace {

// What the push handlers log.
class PushLog {
public:
    // The listener captures this object's address, so the object must stay where it is and remove
    // the listener when it ends.
    PushLog()
        : _id(engine::Log::AddListener([this](engine::LogLevel, std::string_view message, std::string_view) {
              if (message.starts_with("Push notification")) lines.emplace_back(message);
          })) {}
    ~PushLog() { engine::Log::RemoveListener(_id); }
    std::vector<std::string> lines;

private:
    engine::Log::ListenerId _id;
};

TEST(PushStarter, RegistersOnceStartedAndLogsTheBodiesOfWhatArrives) {
    auto service = std::make_shared<platform::LocalPushService>();
    PushStarter::Configure(service, "push-app");
    PushLog log;
    // Opened from the notification area before the game registered: it waits.
    service->Deliver(*platform::LocalPushService::Parse("Welcome|Opened before start"), true);
    EXPECT_TRUE(log.lines.empty());

    engine::TestDriver driver;
    driver.GetEngine().Scenes().Register(
        "StartScene", [](engine::Scene& scene) { scene.CreateObject("PushStarter").AddComponent<PushStarter>(); });
    driver.GetEngine().Scenes().LoadSceneAsync("StartScene");
    // The scene loads asynchronously, so frames must pass before the component exists and has
    // registered.
    driver.RunFrames(3);
    EXPECT_EQ(service->AppId(), "push-app");
    EXPECT_EQ(service->Display(), platform::InFocusDisplay::Notification);

    // Text is split at the first bar only: "Coins" is cut off as the title, and the second bar
    // stays in the body. Text without a bar is all body.
    service->Deliver(*platform::LocalPushService::Parse("Coins|Your daily coins|are here"), false);
    service->Deliver(*platform::LocalPushService::Parse("Only a body"), false);
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"Push notification opened: Opened before start",
                                        "Push notification received: Your daily coins|are here",
                                        "Push notification received: Only a body"}));
    // The configuration is static and would otherwise hold this test's service beyond the test.
    PushStarter::Configure(nullptr, {});
    PushStarter::Delete();
}

TEST(LocalPushService, AnEmptyTextIsNoNotification) { EXPECT_FALSE(platform::LocalPushService::Parse("").has_value()); }

}  // namespace
