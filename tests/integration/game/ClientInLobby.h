#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/TestDriver.h"
#include "engine/ui/EventSystem.h"
#include "game/app/ClientPaths.h"
#include "game/app/GameBoot.h"
#include "game/app/Settings.h"
#include "game/economy/FirstPurchasePopup.h"
#include "game/net/UtcTime.h"
#include "game/services/social/FacebookRewardPopup.h"
#include "game/startup/SceneController.h"
#include "game/startup/Terms.h"
#include "server/GameServer.h"
#include "server/core/ManualClock.h"
#include "tests/support/ServerTestSettings.h"
#include "tests/support/TempFolder.h"

// The whole client against the reference server in-process, on a clock the
// test sets, with a brand-new player who has landed in a machine; the
// starter pack and the social invitation, which would cover the lobby, are kept away.
class ClientInLobby : public ::testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path root = testsupport::SourceDir();
        ASSERT_TRUE(engine::DataFolder::Use(folder / "data"));
        slotserver::ServerOptions options;
        options.dbPath = folder / "server.db";
        options.modelsDir = ClientPaths::Models(root);
        options.logPath = folder / "server.log";
        options.clock = &clock;
        options.port = 0;
        server.Start(testsupport::ShippedServerSettings(), options);
        std::string error;
        std::optional<Settings> settings = Settings::Load(ClientPaths::ClientSettings(root), &error);
        ASSERT_TRUE(settings) << error;
        Configure(*settings);
        // The starter pack and the social invitation would cover the lobby.
        FirstPurchasePopup::IsShowInSession = true;
        FacebookRewardPopup::IsShowInSession = true;
        engine::Preferences::Shared().SetInt(Terms::ID_TERMS, 1);
        const std::string url = "http://127.0.0.1:" + std::to_string(server.Port()) + "/slots-app/api";
        GameBoot::Start(driver.GetEngine(), {*settings, url, ClientPaths::Assets(root), 7});
        ASSERT_TRUE(RunUntilScene(""));
    }
    void TearDown() override {
        FirstPurchasePopup::IsShowInSession = false;
        FacebookRewardPopup::IsShowInSession = false;
        GameBoot::Reset();
        server.Stop();
    }
    // A fixture's own settings before the client starts.
    virtual void Configure(Settings&) {}

    // Until `scene` (any scene after the start when empty) is up with its loading screen gone.
    bool RunUntilScene(const std::string& scene) {
        return driver.RunUntil(
            [this, scene] {
                const auto* controller = driver.GetEngine().Scenes().FindObjectOfType<SceneController>();
                const std::string active = driver.GetEngine().Scenes().ActiveSceneName();
                const bool there = scene.empty() ? !active.empty() && active != "StartScene" : active == scene;
                return there && controller && !controller->IsLoading();
            },
            20);
    }
    bool RunUntilAnswered() {
        return driver.RunUntil([this] { return driver.GetEngine().Http().InFlight() == 0; }, 5);
    }
    // Back to a new lobby, with its first requests answered.
    void EnterLobby() {
        SceneController::Instance()->ReturnToLobby();
        ASSERT_TRUE(RunUntilScene("Lobby"));
        ASSERT_TRUE(RunUntilAnswered());
        driver.RunFrames(2);
    }
    void Click(const char* name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        ASSERT_TRUE(engine::EventSystem::ClickObject(*object)) << name;
        driver.RunFrames(2);
    }

    testsupport::TempFolder folder;
    slotserver::ManualClock clock{UtcTime::Now()};
    slotserver::GameServer server;
    engine::TestDriver driver;
};
