/*
 * Chooses the storage once, at construction, and forwards each statement to the connection that
 * the running transaction made current on this thread. Prepare and RowLock hold no connection of
 * their own, so outside a transaction both throw StorageError.
 */
#include "server/storage/Database.h"

#include "server/storage/CurrentConnection.h"
#include "server/storage/StorageError.h"
#include "server/storage/postgres/PostgresStorage.h"
#include "server/storage/sqlite/SqliteStorage.h"

namespace slotserver {

namespace {

std::unique_ptr<Storage> OpenStorage(const StorageSettings& settings) {
    if (settings.kind == StorageSettings::Kind::Postgres) return std::make_unique<PostgresStorage>(settings);
    // SQLite itself takes an empty file name for a temporary database that is deleted on closing,
    // so a missing path is refused here.
    if (settings.path.empty()) throw StorageError("the SQLite storage has no file");
    return std::make_unique<SqliteStorage>(settings.path);
}

Connection& Current() {
    Connection* connection = CurrentConnection::Get();
    if (!connection) throw StorageError("a statement outside a transaction");
    return *connection;
}

}  // namespace

Database::Database(const StorageSettings& settings) : _storage(OpenStorage(settings)) {}

Database::Database(const std::filesystem::path& file) : _storage(std::make_unique<SqliteStorage>(file)) {}

Database::~Database() = default;

Statement& Database::Prepare(std::string_view sql) { return Current().Prepare(sql); }

std::string_view Database::RowLock() const { return Current().RowLock(); }

}  // namespace slotserver
