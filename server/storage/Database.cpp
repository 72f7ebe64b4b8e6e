#include "server/storage/Database.h"

#include <sqlite3.h>

#include "server/storage/StorageError.h"

namespace slotserver {

namespace {

constexpr int BUSY_TIMEOUT_MS = 10000;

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
    account_id INTEGER NOT NULL REFERENCES accounts(id),
    machine TEXT NOT NULL,
    state TEXT NOT NULL DEFAULT '',
    forced TEXT,
    last_result TEXT,
    bonus_pending INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY(account_id, machine)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS spins(
    id INTEGER PRIMARY KEY,
    account_id INTEGER NOT NULL REFERENCES accounts(id),
    machine TEXT NOT NULL,
    mode TEXT NOT NULL,
    bet INTEGER NOT NULL,
    charged INTEGER NOT NULL,
    win INTEGER NOT NULL,
    balance INTEGER NOT NULL,
    time INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS spins_account ON spins(account_id, id);
)sql";

}  // namespace

Database::Database(const std::filesystem::path& file) {
    if (sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        const std::string reason = _db ? sqlite3_errmsg(_db) : "out of memory";
        sqlite3_close(_db);
        throw StorageError("cannot open database " + file.string() + ": " + reason);
    }
    try {
        sqlite3_busy_timeout(_db, BUSY_TIMEOUT_MS);
        Execute("PRAGMA journal_mode=WAL");
        Execute("PRAGMA synchronous=FULL");
        Execute("PRAGMA foreign_keys=ON");
        CreateSchema();
    } catch (...) {
        sqlite3_close(_db);
        throw;
    }
}

Database::~Database() {
    _statements.clear();
    sqlite3_close(_db);
}

Statement& Database::Prepare(std::string_view sql) {
    auto found = _statements.find(std::string(sql));
    if (found == _statements.end()) {
        found = _statements.emplace(std::string(sql), std::make_unique<Statement>(_db, sql)).first;
    }
    found->second->Reset();
    return *found->second;
}

int64_t Database::LastInsertId() const { return sqlite3_last_insert_rowid(_db); }

int Database::Changes() const { return sqlite3_changes(_db); }

void Database::Execute(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string reason = error ? error : sqlite3_errmsg(_db);
        sqlite3_free(error);
        throw StorageError(std::string(sql).substr(0, 40) + ": " + reason);
    }
}

void Database::Commit() {
    ResetStatements();
    Execute("COMMIT");
}

void Database::RollBack() noexcept {
    ResetStatements();
    sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::ResetStatements() noexcept {
    for (sqlite3_stmt* statement = sqlite3_next_stmt(_db, nullptr); statement;
         statement = sqlite3_next_stmt(_db, statement)) {
        if (sqlite3_stmt_busy(statement)) sqlite3_reset(statement);
    }
}

void Database::CreateSchema() {
    std::lock_guard lock(_mutex);
    Execute("BEGIN IMMEDIATE");
    try {
        Execute(SCHEMA);
        Execute("COMMIT");
    } catch (...) {
        RollBack();
        throw;
    }
}

}  // namespace slotserver
