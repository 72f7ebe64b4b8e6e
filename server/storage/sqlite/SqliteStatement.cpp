/*
 * Wraps one compiled SQLite statement from preparation to finalising. Values are bound, Step
 * advances the statement row by row inside SQLite, and the column readers look at the row it
 * stands on. Reset has to come between two uses, because SQLite refuses to bind to a statement
 * that has been stepped and not reset. SQLite errors from preparing, binding and stepping are
 * thrown as StorageError with the connection's message.
 */
#include "server/storage/sqlite/SqliteStatement.h"

#include <sqlite3.h>

#include "server/storage/StorageError.h"

namespace slotserver {

namespace {

void Check(sqlite3* db, int code, const char* what) {
    if (code != SQLITE_OK) throw StorageError(std::string(what) + ": " + sqlite3_errmsg(db));
}

}  // namespace

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : _db(db) {
    // The length is passed along, so the view needs no terminating zero.
    Check(db, sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &_statement, nullptr), "prepare");
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(_statement); }

Statement& SqliteStatement::Bind(int index, int64_t value) {
    Check(_db, sqlite3_bind_int64(_statement, index, value), "bind");
    return *this;
}

Statement& SqliteStatement::Bind(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may go before Step.
    Check(_db, sqlite3_bind_text(_statement, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT),
          "bind");
    return *this;
}

Statement& SqliteStatement::BindNull(int index) {
    Check(_db, sqlite3_bind_null(_statement, index), "bind");
    return *this;
}

bool SqliteStatement::Step() {
    const int code = sqlite3_step(_statement);
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    throw StorageError(std::string("step: ") + sqlite3_errmsg(_db));
}

void SqliteStatement::Reset() {
    // Rewinding alone keeps the bound values, hence the second call. The code returned here only
    // repeats a failure of the last step.
    sqlite3_reset(_statement);
    sqlite3_clear_bindings(_statement);
}

// SQLite reads NULL as 0, so only IsNull tells the two apart.
int64_t SqliteStatement::Int(int column) const { return sqlite3_column_int64(_statement, column); }

std::string SqliteStatement::Text(int column) const {
    // The text is fetched before its length, since fetching may convert the value and change its
    // size. NULL gives a null pointer, returned as an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(_statement, column))) : std::string();
}

bool SqliteStatement::IsNull(int column) const { return sqlite3_column_type(_statement, column) == SQLITE_NULL; }

}  // namespace slotserver
