/*
 * Runs admin command lines against a database file in a temporary folder and checks the exit code,
 * the output and the stored accounts. The fixture creates two accounts, Run adds the database
 * option and captures both streams, and Show reads an account back as JSON. State passes from one
 * command to the next through the file alone, as it would between separate runs of the tool. A
 * successful command returns 0, a refused one returns 1 with a reason on the error stream.
 */
#include "server/admin/AdminCli.h"

#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "server/admin/AdminCommands.h"
#include "server/game/NewAccount.h"
#include "server/storage/Accounts.h"
#include "server/storage/Database.h"
#include "tests/support/TempFolder.h"

namespace slotserver {
namespace {

class AdminCliTest : public ::testing::Test {
protected:
    // Uses dir, which is therefore declared before dbPath. The database object lives just for this
    // body, so it is closed before a command opens the same file.
    AdminCliTest() : dbPath(dir.File("admin.db").string()) {
        Database db(dbPath);
        db.Write([&] {
            // The accounts get the ids 1 and 2, so "latest" means account 2. Both are made at time
            // 0.
            Accounts(db).Create(NewAccount(settings, 0));
            Accounts(db).Create(NewAccount(settings, 0));
        });
    }

    // Empties both streams first, so they hold the output of the last command alone. Read err
    // before the next Run or Show.
    int Run(std::vector<std::string> args) {
        args.insert(args.end(), {"--db", dbPath});
        out.str("");
        err.str("");
        return RunAdminCli(args, out, err);
    }
    nlohmann::json Show(const std::string& player) {
        EXPECT_EQ(Run({"show", player}), 0) << err.str();
        return nlohmann::json::parse(out.str());
    }

    testsupport::TempFolder dir;
    ServerSettings settings;
    std::string dbPath;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(AdminCliTest, CommandsChangeTheNamedOrLatestAccount) {
    EXPECT_EQ(Run({"set-balance", "latest", "777"}), 0) << err.str();
    EXPECT_EQ(Run({"set-gems", "1", "5"}), 0) << err.str();
    EXPECT_EQ(Run({"set-level", "1", "3"}), 0) << err.str();
    EXPECT_EQ(Run({"force", "latest", "AFRICA", "free-spins"}), 0) << err.str();
    EXPECT_EQ(Run({"set-vip", "latest", "on"}), 0) << err.str();
    const nlohmann::json latest = Show("latest");
    EXPECT_EQ(latest["vip"], true);
    EXPECT_EQ(Show("1")["vip"], false);
    EXPECT_EQ(latest["id"], 2);
    EXPECT_EQ(latest["balance"], 777);
    EXPECT_EQ(latest["machines"]["AFRICA"]["forced"], "free-spins");
    const nlohmann::json first = Show("1");
    EXPECT_EQ(first["gems"], 5);
    EXPECT_EQ(first["level"], 3);
    // Setting a level also moves the experience to match it, here for level 3.
    EXPECT_EQ(first["experience"], 2291549);
    // The level follows from the experience too: 999999 still gives level 1, and 1000000 reaches
    // level 2.
    EXPECT_EQ(Run({"set-experience", "latest", "999999"}), 0) << err.str();
    EXPECT_EQ(Show("latest")["level"], 1) << "a point short of level 2";
    EXPECT_EQ(Run({"set-experience", "latest", "1000000"}), 0) << err.str();
    EXPECT_EQ(Show("latest")["level"], 2);
}

TEST_F(AdminCliTest, BadCommandsFailWithAReasonAndChangeNothing) {
    // The list covers missing arguments, unknown commands, machines and features, numbers out of
    // range, text that is not a plain decimal number, and an account that does not exist.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"dance", "1"},
        {"set-balance", "1"},
        {"set-balance", "1", "-5"},
        {"set-balance", "1", "lots"},
        {"set-balance", "9", "5"},
        {"set-balance", "0x1", "5"},
        {"set-level", "1", "0"},
        {"set-level", "1", "1000"},
        {"set-experience", "1", "-1"},
        {"set-timed-reward", "1", "-1"},
        {"set-timed-reward", "1", "soon"},
        {"force", "1", "PINBALL", "bonus"},
        {"force", "1", "AFRICA", "jackpot"},
        {"set-vip", "1", "yes"},
        {"show"},
    };
    for (const auto& args : cases) {
        EXPECT_EQ(Run(args), 1) << ::testing::PrintToString(args);
        EXPECT_FALSE(err.str().empty());
    }
    // Compared after the whole list has run, so a refused command that still wrote something to
    // account 1 shows up here.
    EXPECT_EQ(Show("1")["balance"], settings.startingBalance);
    EXPECT_EQ(Show("1")["level"], 1);
    EXPECT_EQ(Show("1")["vip"], false);
    EXPECT_TRUE(Show("1")["machines"].empty());
}

TEST_F(AdminCliTest, TheTimedRewardIsMadeDueThatManySecondsFromNow) {
    // The times are shown as ISO text of one form, so comparing them as strings puts them in time
    // order.
    const auto shownReward = [this] { return Show("1")["nextTimedReward"].get<std::string>(); };
    const std::string before = shownReward();
    EXPECT_EQ(Run({"set-timed-reward", "1", "0"}), 0) << err.str();
    const std::string now = shownReward();
    EXPECT_GT(now, before) << "made at time 0, the account's reward was due in 1970";
    EXPECT_EQ(Run({"set-timed-reward", "1", "86400"}), 0) << err.str();
    EXPECT_GT(shownReward(), now);
    Database db(dbPath);
    AdminCommands admin(db);
    // Calls the command directly to supply its own current time: 1000 plus 3600 is 4600 seconds,
    // which is one hour, 16 minutes and 40 seconds.
    admin.SetTimedReward(1, 3600, 1000);
    EXPECT_EQ(shownReward(), "1970-01-01T01:16:40Z");
}

TEST(AdminCli, RefusesAMissingDatabaseInsteadOfCreatingOne) {
    testsupport::TempFolder dir;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunAdminCli({"show", "latest", "--db", dir.File("none.db").string()}, out, err), 1);
    // A mistyped path must not leave a new, empty database behind.
    EXPECT_FALSE(std::filesystem::exists(dir.File("none.db")));
    EXPECT_EQ(RunAdminCli({"show", "latest"}, out, err), 1);
}

}  // namespace
}  // namespace slotserver
