#include "server/storage/sqlite/SqliteStorage.h"

#include <sys/resource.h>
#include <unistd.h>

#include "server/storage/CurrentConnection.h"

namespace slotserver {

namespace {

constexpr const char* SCHEMA = R"sql(
CREATE TABLE IF NOT EXISTS accounts(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL,
    email TEXT NOT NULL DEFAULT '',
    balance INTEGER NOT NULL,
    gems INTEGER NOT NULL,
    vip INTEGER NOT NULL DEFAULT 0,
    level INTEGER NOT NULL,
    experience INTEGER NOT NULL,
    next_reward INTEGER NOT NULL,
    real_price_type TEXT NOT NULL DEFAULT 'STANDARD',
    hard_price_type TEXT NOT NULL DEFAULT 'STANDARD',
    first_purchase INTEGER,
    last_action INTEGER NOT NULL,
    social_user_id TEXT UNIQUE,
    social_token TEXT NOT NULL DEFAULT '',
    created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS token_pairs(
    id INTEGER PRIMARY KEY,
    account_id INTEGER NOT NULL REFERENCES accounts(id),
    work_hash TEXT NOT NULL UNIQUE,
    work_expires INTEGER NOT NULL,
    refresh_hash TEXT NOT NULL UNIQUE,
    refresh_expires INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS token_pairs_expiry ON token_pairs(refresh_expires);
CREATE TABLE IF NOT EXISTS purchases(
    transaction_id TEXT PRIMARY KEY,
    account_id INTEGER NOT NULL REFERENCES accounts(id),
    product_id TEXT NOT NULL,
    time INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS machine_states(
    id INTEGER PRIMARY KEY,
    account_id INTEGER NOT NULL REFERENCES accounts(id),
    machine TEXT NOT NULL,
    state TEXT NOT NULL DEFAULT '',
    forced TEXT,
    last_result TEXT,
    bonus_pending INTEGER NOT NULL DEFAULT 0,
    spins INTEGER NOT NULL DEFAULT 0,
    charged_total INTEGER NOT NULL DEFAULT 0,
    win_total INTEGER NOT NULL DEFAULT 0,
    UNIQUE(account_id, machine));
CREATE TABLE IF NOT EXISTS request_keys(
    account_id INTEGER NOT NULL REFERENCES accounts(id),
    request_key TEXT NOT NULL,
    request_hash TEXT NOT NULL,
    status INTEGER NOT NULL,
    answer TEXT NOT NULL,
    created INTEGER NOT NULL,
    PRIMARY KEY(account_id, request_key));
)sql";

// Databases from before the spin counters kept a row per spin in a table of
// their own, which made every spin write one more page. Its figures become
// the counters; the old rows stay where they are.
constexpr const char* ADD_SPIN_COUNTERS = R"sql(
ALTER TABLE machine_states ADD COLUMN spins INTEGER NOT NULL DEFAULT 0;
ALTER TABLE machine_states ADD COLUMN charged_total INTEGER NOT NULL DEFAULT 0;
ALTER TABLE machine_states ADD COLUMN win_total INTEGER NOT NULL DEFAULT 0;
)sql";
constexpr const char* COUNT_LOGGED_SPINS = R"sql(
UPDATE machine_states SET
    spins = (SELECT count(*) FROM spins s
             WHERE s.account_id = machine_states.account_id AND s.machine = machine_states.machine),
    charged_total = (SELECT coalesce(sum(s.bet * s.charged), 0) FROM spins s
                     WHERE s.account_id = machine_states.account_id AND s.machine = machine_states.machine),
    win_total = (SELECT coalesce(sum(s.win), 0) FROM spins s
                 WHERE s.account_id = machine_states.account_id AND s.machine = machine_states.machine);
)sql";

// The accounts that were paid the social link reward; those linked before
// the table existed were paid when they linked.
constexpr const char* ADD_SOCIAL_LINK_REWARDS = R"sql(
CREATE TABLE social_link_rewards(account_id INTEGER PRIMARY KEY REFERENCES accounts(id));
INSERT INTO social_link_rewards(account_id) SELECT id FROM accounts WHERE social_user_id IS NOT NULL;
)sql";

// Every commit of the server waits for the writing thread, so under load it
// should run as soon as it wakes, from a sync or for the next write, and not
// queue behind request threads: that wait alone cost a tenth of the spin rate.
constexpr int WRITER_NICE = -10;

// Enough for every request thread at once; a bound so that one transaction,
// and the wait of its first request, stays short.
constexpr std::size_t MAX_BATCH = 256;

void RaiseThisThreadsPriority() {
    // Raising a priority takes the right to (root, or CAP_SYS_NICE); refused,
    // the thread keeps the default one, which only costs speed.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), WRITER_NICE);
}

}  // namespace

SqliteStorage::SqliteStorage(const std::filesystem::path& file)
    : _readers([file] { return std::make_unique<SqliteConnection>(file); }),
      _writer(std::make_unique<SqliteConnection>(file)),
      _writerThread([this] { WriteLoop(); }) {
    try {
        CreateSchema();
    } catch (...) {
        Stop();
        throw;
    }
}

SqliteStorage::~SqliteStorage() { Stop(); }

void SqliteStorage::Stop() noexcept {
    {
        std::lock_guard lock(_queueMutex);
        _stopping = true;
    }
    _queueFilled.notify_one();
    if (_writerThread.joinable()) _writerThread.join();
}

void SqliteStorage::Write(const std::function<void()>& work) {
    WriteRequest request(work);
    {
        std::lock_guard lock(_queueMutex);
        _queue.push_back(&request);
    }
    _queueFilled.notify_one();
    request.done.acquire();
    if (request.error) std::rethrow_exception(request.error);
}

void SqliteStorage::WriteLoop() {
    RaiseThisThreadsPriority();
    CurrentConnection current(*_writer);
    std::vector<WriteRequest*> batch;
    while (TakeBatch(batch)) {
        CommitBatch(batch);
        for (WriteRequest* request : batch) request->done.release();  // each may be gone from here on
    }
}

bool SqliteStorage::TakeBatch(std::vector<WriteRequest*>& batch) {
    batch.clear();
    std::unique_lock lock(_queueMutex);
    _queueFilled.wait(lock, [&] { return _stopping || !_queue.empty(); });
    while (!_queue.empty() && batch.size() < MAX_BATCH) {
        batch.push_back(_queue.front());
        _queue.pop_front();
    }
    return !batch.empty();  // when empty, stopping, and every Write asked for is done
}

void SqliteStorage::CommitBatch(const std::vector<WriteRequest*>& batch) {
    try {
        // Each round leaves out at least the request the last one ended under.
        do {
            _writer->Begin("BEGIN IMMEDIATE");
        } while (!RunBatch(batch));
        _writer->Commit();
    } catch (...) {
        _writer->RollBack();
        for (WriteRequest* request : batch) {
            if (!request->error) request->error = std::current_exception();
        }
    }
}

bool SqliteStorage::RunBatch(const std::vector<WriteRequest*>& batch) {
    for (WriteRequest* request : batch) {
        if (request->error) continue;
        _writer->Savepoint();
        try {
            request->job();
            _writer->ReleaseSavepoint();
        } catch (...) {
            request->error = std::current_exception();
            if (!_writer->InTransaction()) return false;
            _writer->RollBackToSavepoint();
        }
    }
    return true;
}

void SqliteStorage::Read(const std::function<void()>& work) {
    std::unique_ptr<SqliteConnection> reader = _readers.Take();
    CurrentConnection current(*reader);
    reader->Begin("BEGIN");
    try {
        work();
        reader->Commit();
    } catch (...) {
        reader->RollBack();
        _readers.Give(std::move(reader));
        throw;
    }
    _readers.Give(std::move(reader));
}

void SqliteStorage::CreateSchema() {
    Write([&] {
        _writer->Execute(SCHEMA);
        if (!_writer->HasColumn("machine_states", "spins")) {
            _writer->Execute(ADD_SPIN_COUNTERS);
            if (_writer->HasTable("spins")) _writer->Execute(COUNT_LOGGED_SPINS);
        }
        if (!_writer->HasTable("social_link_rewards")) _writer->Execute(ADD_SOCIAL_LINK_REWARDS);
    });
}

}  // namespace slotserver
