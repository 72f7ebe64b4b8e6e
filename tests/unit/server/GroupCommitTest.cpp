/*
 * Runs 32 concurrent account inserts against a temporary database, half of which throw after
 * inserting. A latch and a blocking write encourage them to pile up behind the writer, and
 * afterwards the results held by the threads are compared with the stored rows.
 */
#include <gtest/gtest.h>

#include <latch>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "server/core/ServerSettings.h"
#include "server/game/NewAccount.h"
#include "server/storage/Accounts.h"
#include "server/storage/Database.h"
#include "tests/support/TempFolder.h"

namespace slotserver {
namespace {

// Writes asked for while the writing thread is busy commit together; one that
// throws must take only its own changes with it.
TEST(GroupCommitTest, AWriteThatFailsInABatchUndoesOnlyItsOwnChanges) {
    constexpr int WRITERS = 32;
    testsupport::TempFolder dir;
    Database db(dir.File("batch.db"));
    const ServerSettings settings;
    std::latch asked(WRITERS);
    std::thread blocker([&] { db.Write([&] { asked.wait(); }); });  // holds the writer while the others queue

    // Sized before any thread starts, so each writer fills its own slot without a lock. A slot
    // stays empty when its write throws.
    std::vector<std::optional<int64_t>> created(WRITERS);
    std::vector<std::thread> writers;
    for (int i = 0; i < WRITERS; ++i) {
        writers.emplace_back([&, i] {
            // Counted down before the write is requested; doing it inside the write would
            // deadlock, because the blocker holds the writer until all 32 have counted.
            asked.count_down();
            try {
                created[static_cast<std::size_t>(i)] = db.Write([&] {
                    const int64_t id = Accounts(db).Create(NewAccount(settings, i));
                    // Thrown after the insert, so there is a row to undo.
                    if (i % 2 == 1) throw std::runtime_error("refused");
                    return id;
                });
            } catch (const std::runtime_error&) {}
        });
    }
    for (std::thread& writer : writers) writer.join();
    blocker.join();

    int committed = 0;
    for (int i = 0; i < WRITERS; ++i) {
        const std::optional<int64_t>& id = created[static_cast<std::size_t>(i)];
        ASSERT_EQ(id.has_value(), i % 2 == 0) << "writer " << i;
        if (!id) continue;
        ++committed;
        const std::optional<Account> stored = db.Read([&] { return Accounts(db).Find(*id); });
        ASSERT_TRUE(stored) << "writer " << i;
        // The writer's index went in through NewAccount and comes back as lastAction, which
        // exposes ids swapped between writers of one batch.
        EXPECT_EQ(stored->lastAction, i) << "each write got its own row back";
    }
    EXPECT_EQ(committed, WRITERS / 2);
    const int64_t rows = db.Read([&] {
        Statement& count = db.Prepare("SELECT count(*) FROM accounts");
        count.Step();
        return count.Int(0);
    });
    EXPECT_EQ(rows, WRITERS / 2) << "no refused write left a row";
}

}  // namespace
}  // namespace slotserver
