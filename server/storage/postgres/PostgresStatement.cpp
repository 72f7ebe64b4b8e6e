/*
 * Runs one named server-side statement through its connection. Values gather as text until the
 * first Step prepares the statement if needed, executes it and holds the whole result; later Steps
 * only move the row that Int, Text and IsNull read. Reset must come between two uses, and the
 * connection's Prepare does that.
 */
#include "server/storage/postgres/PostgresStatement.h"

#include <libpq-fe.h>

#include <charconv>

#include "server/storage/postgres/PostgresConnection.h"
#include "server/storage/postgres/PostgresError.h"

namespace slotserver {

PostgresStatement::PostgresStatement(PostgresConnection& connection, std::string name, std::string_view sql)
    : _connection(connection), _name(std::move(name)), _sql(NumberedParameters(sql)) {}

PostgresStatement::~PostgresStatement() { PQclear(_result); }

// Turns "a = ?1 AND b = '?'" into "a = $1 AND b = '?'". A doubled quote inside a literal flips the
// flag twice and so stays inside.
std::string PostgresStatement::NumberedParameters(std::string_view sql) {
    std::string numbered;
    numbered.reserve(sql.size());
    bool quoted = false;
    for (const char c : sql) {
        if (c == '\'') quoted = !quoted;
        numbered += (c == '?' && !quoted) ? '$' : c;
    }
    return numbered;
}

Statement& PostgresStatement::Bind(int index, int64_t value) { return Bind(index, std::to_string(value)); }

Statement& PostgresStatement::Bind(int index, std::string_view value) {
    if (index < 1) throw StorageError("bind: parameters are numbered from 1");
    // Grows as needed, in any order: binding 3 first makes three places, and 1 and 2 are NULL
    // until bound.
    if (_values.size() < static_cast<std::size_t>(index)) _values.resize(static_cast<std::size_t>(index));
    _values[static_cast<std::size_t>(index - 1)] = std::string(value);
    return *this;
}

Statement& PostgresStatement::BindNull(int index) {
    // Goes through Bind for its index check and growth, then empties the place.
    Bind(index, std::string_view());
    _values[static_cast<std::size_t>(index - 1)].reset();
    return *this;
}

void PostgresStatement::Execute() {
    if (!_prepared) {
        pg_result* prepared = _connection.Exchange(
            [&](pg_conn* connection) { return PQsendPrepare(connection, _name.c_str(), _sql.c_str(), 0, nullptr); },
            "prepare");
        if (PQresultStatus(prepared) != PGRES_COMMAND_OK) _connection.Fail(prepared, "prepare");
        PQclear(prepared);
        // Set only after success, so a failed prepare is tried again at the next use.
        _prepared = true;
    }
    pg_result* result = _connection.Exchange([&](pg_conn* connection) { return SendPrepared(connection); }, "step");
    const ExecStatusType status = PQresultStatus(result);
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) _connection.Fail(result, "step");
    _result = result;
}

int PostgresStatement::SendPrepared(pg_conn* connection) {
    std::vector<const char*> values;
    values.reserve(_values.size());
    // An absent value becomes a null pointer, which libpq sends as NULL. The pointers need to last
    // only for the call, as libpq copies the values.
    for (const std::optional<std::string>& value : _values) values.push_back(value ? value->c_str() : nullptr);
    return PQsendQueryPrepared(connection, _name.c_str(), static_cast<int>(values.size()), values.data(), nullptr,
                               nullptr, 0);
}

void PostgresStatement::Run() {
    // A first use waits: a statement that failed to prepare must not be
    // taken for prepared on this connection.
    if (_result || !_prepared) return Statement::Run();
    _connection.Defer([&](pg_conn* connection) { return SendPrepared(connection); }, "run");
}

bool PostgresStatement::Step() {
    if (!_result) Execute();
    // Starts from -1: with two rows, Step gives true, true, false.
    ++_row;
    return _row < PQntuples(_result);
}

// The server keeps the statement prepared, so _prepared stays as it is.
void PostgresStatement::Reset() {
    PQclear(_result);
    _result = nullptr;
    _row = -1;
    _values.clear();
}

const char* PostgresStatement::Value(int column) const {
    if (!_result || _row < 0 || _row >= PQntuples(_result) || column < 0 || column >= PQnfields(_result)) {
        throw StorageError("a column outside the current row");
    }
    return PQgetvalue(_result, _row, column);
}

int64_t PostgresStatement::Int(int column) const {
    const char* text = Value(column);
    const char* end = text + PQgetlength(_result, _row, column);
    // A NULL column has empty text and reads as 0; IsNull tells the two apart.
    int64_t value = 0;
    std::from_chars(text, end, value);
    return value;
}

std::string PostgresStatement::Text(int column) const {
    const char* text = Value(column);
    return std::string(text, static_cast<std::size_t>(PQgetlength(_result, _row, column)));
}

bool PostgresStatement::IsNull(int column) const {
    // Called for its range check alone.
    Value(column);
    return PQgetisnull(_result, _row, column) != 0;
}

}  // namespace slotserver
