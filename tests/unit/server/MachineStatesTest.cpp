#include "server/storage/MachineStates.h"

#include <gtest/gtest.h>

#include "server/core/ServerSettings.h"
#include "server/game/NewAccount.h"
#include "server/storage/Accounts.h"
#include "server/storage/Database.h"
#include "tests/support/TempFolder.h"

namespace slotserver {
namespace {

TEST(MachineStatesTest, SummariesCountEachMachinesSpinsOfThatAccountOnly) {
    testsupport::TempFolder dir;
    Database db(dir.File("states.db"));
    const ServerSettings settings;
    db.Write([&] {
        Accounts accounts(db);
        const int64_t player = accounts.Create(NewAccount(settings, 0));
        const int64_t other = accounts.Create(NewAccount(settings, 0));
        MachineStates states(db);
        states.Save(player, "AFRICA", {});
        states.Save(player, "PINBALL", {});
        states.Save(other, "AFRICA", {});
        const auto log = [&](int64_t account, const char* machine) {
            states.LogSpin({account, machine, "STANDARD", 100, true, 0, 0, 0});
        };
        log(player, "AFRICA");
        log(other, "AFRICA");
        log(player, "AFRICA");
        log(other, "AFRICA");
        log(other, "AFRICA");

        const std::vector<MachineStates::Summary> summaries = states.Summaries(player);
        ASSERT_EQ(summaries.size(), 2u);
        EXPECT_EQ(summaries[0].machine, "AFRICA");
        EXPECT_EQ(summaries[0].spins, 2);
        EXPECT_EQ(summaries[1].machine, "PINBALL");
        EXPECT_EQ(summaries[1].spins, 0);
    });
}

}  // namespace
}  // namespace slotserver
