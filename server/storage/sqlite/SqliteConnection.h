#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "server/storage/Connection.h"
#include "server/storage/sqlite/SqliteStatement.h"

struct sqlite3;

namespace slotserver {

// One SQLite connection (WAL, synchronous FULL, a busy timeout, 1 KiB pages in
// a new file, growth in 1 MiB steps) with its cache of prepared statements.
// Used by one thread at a time.
class SqliteConnection : public Connection {
public:
    explicit SqliteConnection(const std::filesystem::path& file);
    ~SqliteConnection() override;
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    void Execute(const char* sql);
    // Starts a transaction with `begin` ("BEGIN" or "BEGIN IMMEDIATE").
    void Begin(std::string_view begin);
    SqliteStatement& Prepare(std::string_view sql) override;
    // One connection writes at a time: what a transaction read stays as read.
    std::string_view RowLock() const override { return {}; }
    void Commit();
    void RollBack() noexcept;
    // One request's part of a transaction, undone alone on failure.
    void Savepoint();
    void ReleaseSavepoint();
    void RollBackToSavepoint();
    // False once a fault has made SQLite roll the whole transaction back.
    bool InTransaction() const;
    bool HasTable(const std::string& table);
    bool HasColumn(const std::string& table, const std::string& column);

private:
    // A statement left on a row would keep its read snapshot past the end of
    // the transaction, and the next BEGIN IMMEDIATE would fail as soon as
    // another connection had committed.
    void ResetStatements() noexcept;
    static bool HasRow(SqliteStatement& query);

    sqlite3* _db = nullptr;
    std::unordered_map<std::string, std::unique_ptr<SqliteStatement>> _statements;
};

}  // namespace slotserver
