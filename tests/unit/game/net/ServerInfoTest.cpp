/*
 * Runs the ServerInfo singleton inside a real scene manager to see when a change of server address
 * sends the game back to its start scene. Configure has to come before the first use of the
 * instance, and TearDown deletes it while the driver and the data folder still exist.
 */
#include "game/net/ServerInfo.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/testing/TestDriver.h"
#include "tests/support/TempFolder.h"
#include "tests/unit/game/net/SessionFakes.h"

namespace {

class ServerInfoInScenes : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine::DataFolder::Use(folder.Path()));
        ServerInfo::Configure({sessiontest::SERVER, sessiontest::CREDENTIALS, sessiontest::CHECK_URL});
        // Counts how often the start scene is built, which shows whether the start-up ran again.
        driver.GetEngine().Scenes().Register("StartScene", [this](engine::Scene&) { ++startScenesBuilt; });
    }
    void TearDown() override { ServerInfo::Delete(); }

    testsupport::TempFolder folder;
    engine::TestDriver driver;
    int startScenesBuilt = 0;
};

TEST_F(ServerInfoInScenes, KeepsItsTokenFileInTheDataFolder) {
    EXPECT_EQ(ServerInfo::PATH_TO_TOKEN(), folder.Path() / "tokenHolder.dat");
    EXPECT_EQ(ServerInfo::Instance()->ServerUrl(), sessiontest::SERVER);
}

TEST_F(ServerInfoInScenes, ANewServerAddressRunsTheStartUpAgainAndTheSameOneDoesNothing) {
    ServerInfo& info = *ServerInfo::Instance();
    // The same address does nothing, even though the second argument differs from the call below.
    info.ReInitToNewServerAddress(sessiontest::SERVER, true);
    driver.RunFrames(3);
    EXPECT_EQ(startScenesBuilt, 0);

    info.ReInitToNewServerAddress("http://127.0.0.1:10/slots-app/api", false);
    // The scene change is given a few frames to take place before the count is read.
    driver.RunFrames(3);
    EXPECT_EQ(startScenesBuilt, 1);
    EXPECT_EQ(driver.GetEngine().Scenes().ActiveSceneName(), "StartScene");
    EXPECT_FALSE(info.IsInit());
    // The instance outlives the restart, so references to it stay valid.
    EXPECT_EQ(ServerInfo::Instance(), &info);
}

}  // namespace
