#include "server/storage/sqlite/SqliteConnection.h"

#include <sqlite3.h>

#include "server/storage/StorageError.h"

namespace slotserver {

namespace {

constexpr int BUSY_TIMEOUT_MS = 10000;
// The database file grows a megabyte at a time: a checkpoint that grew it page
// by page would make its sync write the file's size and block map as well.
constexpr int GROWTH_CHUNK_BYTES = 1 << 20;

// SQLite counts every allocation under one process-wide mutex unless told
// not to; the server's connections allocate on many threads at once. Only
// possible before SQLite starts: when something else started it first, the
// counting stays, which costs speed only.
void TurnOffMemoryStatistics() {
    static const int once = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    (void)once;
}

}  // namespace

SqliteConnection::SqliteConnection(const std::filesystem::path& file) {
    TurnOffMemoryStatistics();
    if (sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        const std::string reason = _db ? sqlite3_errmsg(_db) : "out of memory";
        sqlite3_close(_db);
        throw StorageError("cannot open database " + file.string() + ": " + reason);
    }
    try {
        sqlite3_busy_timeout(_db, BUSY_TIMEOUT_MS);
        // Small pages, set when the file is created: a spin changes two rows
        // of a few hundred bytes, and each page it touches is written whole
        // to the log and synced before the spin is answered.
        Execute("PRAGMA page_size=1024");
        Execute("PRAGMA journal_mode=WAL");
        Execute("PRAGMA synchronous=FULL");
        Execute("PRAGMA foreign_keys=ON");
        int chunk = GROWTH_CHUNK_BYTES;
        sqlite3_file_control(_db, "main", SQLITE_FCNTL_CHUNK_SIZE, &chunk);
    } catch (...) {
        sqlite3_close(_db);
        throw;
    }
}

SqliteConnection::~SqliteConnection() {
    _statements.clear();
    sqlite3_close(_db);
}

void SqliteConnection::Execute(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string reason = error ? error : sqlite3_errmsg(_db);
        sqlite3_free(error);
        throw StorageError(std::string(sql).substr(0, 40) + ": " + reason);
    }
}

SqliteStatement& SqliteConnection::Prepare(std::string_view sql) {
    auto found = _statements.find(std::string(sql));
    if (found == _statements.end()) {
        found = _statements.emplace(std::string(sql), std::make_unique<SqliteStatement>(_db, sql)).first;
    }
    found->second->Reset();
    return *found->second;
}

void SqliteConnection::Begin(std::string_view begin) { Prepare(begin).Run(); }

void SqliteConnection::Commit() {
    ResetStatements();
    Prepare("COMMIT").Run();
}

void SqliteConnection::RollBack() noexcept {
    ResetStatements();
    sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteConnection::Savepoint() { Prepare("SAVEPOINT request").Run(); }

void SqliteConnection::ReleaseSavepoint() {
    ResetStatements();
    Prepare("RELEASE request").Run();
}

void SqliteConnection::RollBackToSavepoint() {
    ResetStatements();
    Prepare("ROLLBACK TO request").Run();
    Prepare("RELEASE request").Run();
}

bool SqliteConnection::InTransaction() const { return sqlite3_get_autocommit(_db) == 0; }

bool SqliteConnection::HasTable(const std::string& table) {
    SqliteStatement& query = Prepare("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?1");
    query.Bind(1, table);
    return HasRow(query);
}

bool SqliteConnection::HasColumn(const std::string& table, const std::string& column) {
    SqliteStatement& query = Prepare("SELECT 1 FROM pragma_table_info(?1) WHERE name = ?2");
    query.Bind(1, table).Bind(2, column);
    return HasRow(query);
}

bool SqliteConnection::HasRow(SqliteStatement& query) {
    const bool found = query.Step();
    query.Reset();  // a schema change must not find a statement still reading
    return found;
}

void SqliteConnection::ResetStatements() noexcept {
    for (sqlite3_stmt* statement = sqlite3_next_stmt(_db, nullptr); statement;
         statement = sqlite3_next_stmt(_db, statement)) {
        if (sqlite3_stmt_busy(statement)) sqlite3_reset(statement);
    }
}

}  // namespace slotserver
