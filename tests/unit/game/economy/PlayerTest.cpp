/*
 * Checks that the player reports the levels reached by the spin stored in ServerInfo, and stops
 * doing so when disabled. Player and ServerInfo are process-wide singletons, so the test deletes
 * them before it ends.
 */
#include "game/economy/Player.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/storage/DataFolder.h"
#include "engine/testing/TestDriver.h"
#include "game/net/ServerInfo.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(Player, ReportsEachLevelTheLatestSpinReachedWhileEnabled) {
    testsupport::TempFolder folder;
    ASSERT_TRUE(engine::DataFolder::Use(folder.Path()));
    engine::TestDriver driver;
    std::vector<int> reported;
    Player::SetLevelUpReporter([&reported](int level) { reported.push_back(level); });
    Player& player = *Player::Instance();
    SpinResult spin;
    spin.playerLevel = 6;
    ServerInfo::Instance()->spinData = spin;

    player.Model().levelBeforeSpin = 4;
    player.CheckLevelUp();
    EXPECT_EQ(reported, (std::vector<int>{5, 6}));

    player.SetEnabled(false);
    player.CheckLevelUp();
    EXPECT_EQ(reported.size(), 2u);

    // The reporter is static and refers to the local vector, so it is replaced before that vector
    // goes away.
    Player::SetLevelUpReporter({});
    Player::Delete();
    ServerInfo::Delete();
}

}  // namespace
