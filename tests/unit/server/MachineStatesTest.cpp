/*
 * Checks the spin counters kept for each pair of account and machine: what a saved spin adds to
 * them, when a save is refused, and how they are filled from a database that has only a log of
 * spins. Each test works on its own database file in a temporary folder. Storage calls run inside
 * the callbacks given to Write or Read, and the results are read back through Summaries or Find.
 */
#include "server/storage/MachineStates.h"

#include <gtest/gtest.h>

#include "server/core/ServerSettings.h"
#include "server/game/NewAccount.h"
#include "server/storage/Accounts.h"
#include "server/storage/Database.h"
#include "server/storage/sqlite/SqliteConnection.h"
#include "tests/support/TempFolder.h"

namespace slotserver {
namespace {

// The bet is the amount added to the charged total, so a free spin passes 0. Without previousSpins
// the spin is saved unconditionally; with it, the save succeeds only if the stored spin count
// still equals that number.
MachineStates::Spin Charged(int64_t bet, int64_t win, std::optional<int64_t> previousSpins = std::nullopt) {
    return {"", "{}", false, false, bet, win, previousSpins};
}

TEST(MachineStatesTest, SummariesCountEachMachinesSpinsOfThatAccountOnly) {
    testsupport::TempFolder dir;
    Database db(dir.File("states.db"));
    const ServerSettings settings;
    db.Write([&] {
        Accounts accounts(db);
        const int64_t player = accounts.Create(NewAccount(settings, 0));
        const int64_t other = accounts.Create(NewAccount(settings, 0));
        MachineStates states(db);
        // Save creates the row without counting a spin, which is why this machine is listed with 0
        // spins. It is stored first yet expected second, after AFRICA.
        states.Save(player, "PINBALL", {});
        states.SaveSpin(player, "AFRICA", Charged(100, 0));
        // Uses the same machine under another account. If the summary were not limited to one
        // account, the player's figures would show 3 spins and 600 charged in place of 2 and 100.
        states.SaveSpin(other, "AFRICA", Charged(500, 9000));
        states.SaveSpin(player, "AFRICA", Charged(0, 250));  // a free spin

        const std::vector<MachineStates::Summary> summaries = states.Summaries(player);
        ASSERT_EQ(summaries.size(), 2u);
        EXPECT_EQ(summaries[0].machine, "AFRICA");
        EXPECT_EQ(summaries[0].spins, 2);
        EXPECT_EQ(summaries[0].charged, 100);
        EXPECT_EQ(summaries[0].won, 250);
        EXPECT_EQ(summaries[1].machine, "PINBALL");
        EXPECT_EQ(summaries[1].spins, 0);
    });
}

// The expected count works as an optimistic lock. The first save expects 0 and raises the count to
// 1, the second still expects 0 and is refused, and the third expects 1 and raises it to 2. Two
// saved bets of 100 give 200 charged; 300 would mean that the refused spin had left a trace.
TEST(MachineStatesTest, ASpinComputedFromAStateThatChangedSinceIsNotSaved) {
    testsupport::TempFolder dir;
    Database db(dir.File("states.db"));
    db.Write([&] {
        const int64_t player = Accounts(db).Create(NewAccount(ServerSettings(), 0));
        MachineStates states(db);
        EXPECT_TRUE(states.SaveSpin(player, "AFRICA", Charged(100, 0, 0)));  // the first spin: no row yet
        EXPECT_FALSE(states.SaveSpin(player, "AFRICA", Charged(100, 0, 0))) << "a second spin from the unplayed state";
        EXPECT_TRUE(states.SaveSpin(player, "AFRICA", Charged(100, 0, 1)));
        EXPECT_EQ(states.Find(player, "AFRICA").spins, 2);
        EXPECT_EQ(states.Summaries(player)[0].charged, 200) << "the refused spin is not counted";
    });
}

// A database written before the counters, with its log of every spin.
void WriteDatabaseWithSpinLog(const std::filesystem::path& file) {
    // Uses the bare connection because opening the file through Database would bring in the
    // current schema. The connection ends with this function, before the test opens the same file
    // again.
    SqliteConnection old(file);
    // The machine_states table here has no counter columns, so the figures can come only from the
    // spins table. In that log, charged is a 0 or 1 flag and the amount stands in bet.
    old.Execute(R"sql(
        CREATE TABLE accounts(id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, email TEXT NOT NULL DEFAULT '',
            balance INTEGER NOT NULL, gems INTEGER NOT NULL, vip INTEGER NOT NULL DEFAULT 0, level INTEGER NOT NULL,
            experience INTEGER NOT NULL, next_reward INTEGER NOT NULL,
            real_price_type TEXT NOT NULL DEFAULT 'STANDARD', hard_price_type TEXT NOT NULL DEFAULT 'STANDARD',
            first_purchase INTEGER, last_action INTEGER NOT NULL, social_user_id TEXT UNIQUE,
            social_token TEXT NOT NULL DEFAULT '', created INTEGER NOT NULL);
        CREATE TABLE machine_states(id INTEGER PRIMARY KEY, account_id INTEGER NOT NULL REFERENCES accounts(id),
            machine TEXT NOT NULL, state TEXT NOT NULL DEFAULT '', forced TEXT, last_result TEXT,
            bonus_pending INTEGER NOT NULL DEFAULT 0, UNIQUE(account_id, machine));
        CREATE TABLE spins(id INTEGER PRIMARY KEY, account_id INTEGER NOT NULL REFERENCES accounts(id),
            machine TEXT NOT NULL, mode TEXT NOT NULL, bet INTEGER NOT NULL, charged INTEGER NOT NULL,
            win INTEGER NOT NULL, balance INTEGER NOT NULL, time INTEGER NOT NULL);
        INSERT INTO accounts(name, balance, gems, level, experience, next_reward, last_action, created)
            VALUES('old', 1000, 0, 1, 0, 0, 0, 0);
        INSERT INTO machine_states(account_id, machine, last_result) VALUES(1, 'AFRICA', '{}');
        INSERT INTO spins(account_id, machine, mode, bet, charged, win, balance, time) VALUES
            (1, 'AFRICA', 'STANDARD', 100, 1, 0, 900, 0),
            (1, 'AFRICA', 'FREESPINS', 100, 0, 300, 1200, 0),
            (1, 'AFRICA', 'STANDARD', 200, 1, 50, 1050, 0);
    )sql");
}

TEST(MachineStatesTest, ADatabaseWithASpinLogGetsItsFiguresAsCounters) {
    testsupport::TempFolder dir;
    WriteDatabaseWithSpinLog(dir.File("old.db"));
    // Opening the old file is the only step between the log and the counters read below. They must
    // hold 3 spins, 100 + 200 = 300 charged with the free spin's bet left out, and 0 + 300 + 50 =
    // 350 won.
    Database db(dir.File("old.db"));
    const std::vector<MachineStates::Summary> summaries = db.Read([&] { return MachineStates(db).Summaries(1); });
    ASSERT_EQ(summaries.size(), 1u);
    EXPECT_EQ(summaries[0].spins, 3);
    EXPECT_EQ(summaries[0].charged, 300);
    EXPECT_EQ(summaries[0].won, 350);
    // A new spin must continue from the converted count, going from 3 to 4, and not start again at
    // 1.
    db.Write([&] { MachineStates(db).SaveSpin(1, "AFRICA", Charged(100, 20)); });
    EXPECT_EQ(db.Read([&] { return MachineStates(db).Summaries(1); })[0].spins, 4);
}

}  // namespace
}  // namespace slotserver
