/*
 * Wraps one libpq connection: opens it, keeps its prepared statements by their SQL text and sends
 * the commands that begin and end a transaction. Begin comes before a transaction's statements,
 * and Commit or RollBack after them. Failed commands end in Fail, which throws a PostgresError.
 */
#include "server/storage/postgres/PostgresConnection.h"

#include <libpq-fe.h>

#include "server/storage/postgres/PostgresError.h"

namespace slotserver {

namespace {

// libpq's messages end with a line break.
std::string Trimmed(const char* message) {
    std::string text = message ? message : "";
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text;
}

// A database that accepts connections but never answers must not hold a
// request for ever; settings the URL names itself take precedence.
constexpr const char* CONNECT_TIMEOUT_SECONDS = "10";
constexpr const char* STATEMENT_TIMEOUT = "-c statement_timeout=30s";

pg_conn* Connect(const std::string& url) {
    const char* keywords[] = {"connect_timeout", "options", "dbname", nullptr};
    const char* values[] = {CONNECT_TIMEOUT_SECONDS, STATEMENT_TIMEOUT, url.c_str(), nullptr};
    // The 1 lets dbname hold a whole URL. libpq keeps the last value of a repeated keyword, so
    // dbname stands last to let the URL override both defaults. Options are replaced as a whole: a
    // URL with its own loses the statement timeout unless it repeats it.
    return PQconnectdbParams(keywords, values, 1);
}

}  // namespace

PostgresConnection::PostgresConnection(const std::string& url) : _connection(Connect(url)) {
    if (PQstatus(_connection) != CONNECTION_OK) {
        // A failed attempt still leaves an object to free. Its message is copied before PQfinish,
        // and it is freed here because the destructor does not run when the constructor throws.
        const std::string reason = Trimmed(PQerrorMessage(_connection));
        PQfinish(_connection);
        _connection = nullptr;
        throw PostgresError("cannot connect to PostgreSQL: " + reason, "", true);
    }
}

PostgresConnection::~PostgresConnection() {
    // The statements were given this connection's pointer, so they go before it is closed.
    _statements.clear();
    PQfinish(_connection);
}

// Takes over `result` and frees it, so callers must not use it afterwards. Without a result, or
// with an empty message in it, the connection's own message is used. Never returns.
void PostgresConnection::Fail(pg_conn* connection, pg_result* result, std::string_view what) {
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    std::string message = Trimmed(result ? PQresultErrorMessage(result) : nullptr);
    if (message.empty()) message = Trimmed(PQerrorMessage(connection));
    PQclear(result);
    const std::string sqlState = state ? state : "";
    // Class 08 is a connection exception, 57P0x an administrator or crash
    // shutdown of the server process serving this connection.
    const bool lost =
        PQstatus(connection) != CONNECTION_OK || sqlState.starts_with("08") || sqlState.starts_with("57P0");
    throw PostgresError(std::string(what) + ": " + message, sqlState, lost);
}

PostgresStatement& PostgresConnection::Prepare(std::string_view sql) {
    auto found = _statements.find(std::string(sql));
    if (found == _statements.end()) {
        // Names follow the size of the cache: the first text becomes s0, the second s1. They stay
        // unique only as long as nothing is erased from it.
        const std::string name = "s" + std::to_string(_statements.size());
        found =
            _statements.emplace(std::string(sql), std::make_unique<PostgresStatement>(_connection, name, sql)).first;
    }
    // Clears what the last use left behind. The same SQL gives the same object, so preparing it
    // again ends any reading still going on through it.
    found->second->Reset();
    return *found->second;
}

void PostgresConnection::Execute(const char* sql) {
    pg_result* result = PQexec(_connection, sql);
    const ExecStatusType status = PQresultStatus(result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        Fail(_connection, result, std::string_view(sql).substr(0, 40));
    PQclear(result);
}

void PostgresConnection::Begin(const char* begin, bool writing) {
    Execute(begin);
    // Set only once the command has succeeded, as Execute throws otherwise.
    _writing = writing;
}

void PostgresConnection::Commit() {
    // Cleared first, so that it is false even if COMMIT throws.
    _writing = false;
    Execute("COMMIT");
}

void PostgresConnection::RollBack() noexcept {
    _writing = false;
    // A lost connection cannot carry a ROLLBACK, and the server drops an open transaction when its
    // session ends.
    if (Lost()) return;
    PQclear(PQexec(_connection, "ROLLBACK"));
}

// Tells what libpq noticed during earlier calls; it sends nothing to find out.
bool PostgresConnection::Lost() const { return PQstatus(_connection) != CONNECTION_OK; }

}  // namespace slotserver
