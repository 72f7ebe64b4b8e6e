/*
 * Runs transactions over one non-blocking libpq connection, waiting on its socket against a shared
 * deadline. Begin just remembers its text; the first statement takes it along in a pipeline, and
 * deferred statements pile up there until an Exchange, Execute, commit or rollback ends the
 * pipeline and reads the answers. Since libpq wants the answers read before the next plain query,
 * a read's COMMIT left unanswered is read ahead of whatever follows. When several answers come
 * back, the first failure is the one kept. After a missed deadline the connection counts as lost
 * and refuses further exchanges.
 */
#include "server/storage/postgres/PostgresConnection.h"

#include <libpq-fe.h>
#include <poll.h>

#include <cerrno>
#include <utility>

#include "server/storage/postgres/PostgresError.h"

namespace slotserver {

namespace {

// libpq's messages end with a line break.
std::string Trimmed(const char* message) {
    // Null gives an empty text, which Fail relies on when it has no result to take a message from.
    std::string text = message ? message : "";
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text;
}

// Over TCP, a peer that vanished is found by the keepalives on an idle
// connection and by tcp_user_timeout on one with data unacknowledged, instead
// of the quarter of an hour the system's defaults take. Settings the URL
// names itself take precedence over all of these.
constexpr const char* KEEPALIVE_IDLE_SECONDS = "10";
// An idle connection whose peer vanished is given up after about 10 + 3 × 2 = 16 seconds.
constexpr const char* KEEPALIVE_INTERVAL_SECONDS = "2";
constexpr const char* KEEPALIVE_COUNT = "3";

// Both timeouts read a bare number as milliseconds, so 5000 serves as statement_timeout on the
// server and as tcp_user_timeout here.
pg_conn* StartConnecting(const std::string& url, std::chrono::milliseconds statementTimeout) {
    const std::string milliseconds = std::to_string(statementTimeout.count());
    const std::string options = "-c statement_timeout=" + milliseconds;
    const char* keywords[] = {"options",          "keepalives",       "keepalives_idle", "keepalives_interval",
                              "keepalives_count", "tcp_user_timeout", "dbname",          nullptr};
    const char* values[] = {options.c_str(),
                            "1",
                            KEEPALIVE_IDLE_SECONDS,
                            KEEPALIVE_INTERVAL_SECONDS,
                            KEEPALIVE_COUNT,
                            milliseconds.c_str(),
                            url.c_str(),
                            nullptr};
    // The 1 lets libpq expand dbname as a connection URL. It stands last in the list because later
    // settings override earlier ones, which is how the URL wins.
    return PQconnectStartParams(keywords, values, 1);
}

// A null result counts as failed too, since libpq reports it as a fatal error; so does a statement
// the pipeline skipped after an earlier failure.
bool Failed(pg_result* result) {
    const ExecStatusType status = PQresultStatus(result);
    return status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK;
}

}  // namespace

PostgresConnection::PostgresConnection(const std::string& url, Deadline deadline,
                                       std::chrono::milliseconds statementTimeout)
    : _connection(StartConnecting(url, statementTimeout)), _deadline(deadline) {
    if (!_connection) throw PostgresError("cannot connect to PostgreSQL: out of memory", "", true);
    // The destructor does not run for an object whose constructor throws, so the connection must
    // be finished here.
    try {
        AwaitConnected();
    } catch (const PostgresError& error) {
        PQfinish(_connection);
        _connection = nullptr;
        throw PostgresError(std::string("cannot connect to PostgreSQL: ") + error.what(), "", true, error.TimedOut());
    }
}

PostgresConnection::~PostgresConnection() {
    _statements.clear();
    PQfinish(_connection);
}

void PostgresConnection::AwaitConnected() {
    // libpq asks callers to start as if the last poll had wanted to write, hence the wait for
    // POLLOUT before the first PQconnectPoll.
    PostgresPollingStatusType polling = PGRES_POLLING_WRITING;
    while (polling != PGRES_POLLING_OK) {
        if (polling == PGRES_POLLING_FAILED || PQstatus(_connection) == CONNECTION_BAD) {
            throw PostgresError(Trimmed(PQerrorMessage(_connection)), "", true);
        }
        AwaitSocket(polling == PGRES_POLLING_READING ? POLLIN : POLLOUT, "connecting");
        polling = PQconnectPoll(_connection);
    }
    // From here sends return at once instead of blocking past the deadline; Flush pushes out what
    // the socket would not take.
    if (PQsetnonblocking(_connection, 1) != 0) throw PostgresError(Trimmed(PQerrorMessage(_connection)), "", true);
}

void PostgresConnection::AwaitSocket(short events, std::string_view what) {
    while (true) {
        // Rounded up, so that 0.4 ms left still waits 1 ms instead of counting as expired. It is
        // worked out anew in each round, so a signal that interrupts poll does not extend the
        // wait.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(_deadline - std::chrono::steady_clock::now());
        pollfd socket{PQsocket(_connection), events, 0};
        const int ready = left.count() > 0 ? poll(&socket, 1, static_cast<int>(left.count())) : 0;
        if (ready > 0) return;
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) throw PostgresError(std::string(what) + ": cannot wait for the database", "", true);
        // Remembered for good: a late answer could otherwise be taken for that of the next
        // statement.
        _timedOut = true;
        throw PostgresError(std::string(what) + ": the database did not answer in time", "", true, true);
    }
}

void PostgresConnection::Flush(std::string_view what) {
    while (true) {
        const int flushed = PQflush(_connection);
        if (flushed == 0) return;
        if (flushed < 0) Fail(nullptr, what);
        // The server may be waiting for us to read before it reads on.
        AwaitSocket(POLLIN | POLLOUT, what);
        if (!PQconsumeInput(_connection)) Fail(nullptr, what);
    }
}

pg_result* PostgresConnection::Exchange(const std::function<int(pg_conn*)>& send, std::string_view what) {
    if (_timedOut) throw PostgresError(std::string(what) + ": the connection timed out before", "", true, true);
    ReadUnanswered(what);
    // With nothing queued and no BEGIN waiting, a plain query does without the pipeline. Otherwise
    // the statement joins it: a pending BEGIN and a first SELECT make _queued 2, and the caller
    // gets the SELECT's result unless the BEGIN failed.
    if (_queued == 0 && _pendingBegin.empty()) {
        if (!send(_connection)) Fail(nullptr, what);
        Flush(what);
        return AwaitResults(what);
    }
    Queue(send, what);
    return FinishPipeline(what);
}

void PostgresConnection::Defer(const std::function<int(pg_conn*)>& send, std::string_view what) {
    if (_timedOut) throw PostgresError(std::string(what) + ": the connection timed out before", "", true, true);
    // Must come before Queue, because libpq enters pipeline mode only on an idle connection.
    ReadUnanswered(what);
    // Held back until the next exchange, which sends it all in one write:
    // each write on its own would wake the backend for one statement.
    Queue(send, what);
}

void PostgresConnection::Queue(const std::function<int(pg_conn*)>& send, std::string_view what) {
    if (_queued == 0 && !PQenterPipelineMode(_connection)) Fail(nullptr, what);
    if (!_pendingBegin.empty()) {
        const std::string begin = std::exchange(_pendingBegin, {});
        // PQsendQuery is not allowed in pipeline mode, so even a BEGIN without parameters goes
        // through PQsendQueryParams.
        if (!PQsendQueryParams(_connection, begin.c_str(), 0, nullptr, nullptr, nullptr, nullptr, 0)) {
            Fail(nullptr, what);
        }
        ++_queued;
    }
    if (!send(_connection)) Fail(nullptr, what);
    ++_queued;
}

pg_result* PostgresConnection::FinishPipeline(std::string_view what) {
    if (!PQpipelineSync(_connection)) Fail(nullptr, what);
    Flush(what);
    pg_result* kept = nullptr;
    try {
        // One round per queued statement. If the second of three fails, kept moves from the first
        // answer to the failure and stays there, while the third, aborted by the server, is
        // cleared.
        for (; _queued > 0; --_queued) {
            pg_result* next = AwaitResults(what);
            if (kept && Failed(kept)) {
                PQclear(next);  // aborted with the one that failed
            } else {
                PQclear(kept);
                kept = next;
            }
        }
        // The sync point has a result of its own that _queued does not count; pipeline mode can be
        // left only once it is read.
        PQclear(AwaitResults(what));  // the pipeline's end
    } catch (...) {
        PQclear(kept);
        throw;
    }
    if (!PQexitPipelineMode(_connection)) {
        PQclear(kept);
        Fail(nullptr, what);
    }
    return kept;
}

pg_result* PostgresConnection::Settle(std::string_view what) {
    if (_queued == 0) return nullptr;
    return FinishPipeline(what);
}

pg_result* PostgresConnection::AwaitResults(std::string_view what) {
    pg_result* kept = nullptr;
    try {
        while (true) {
            // PQgetResult would block while libpq is still missing input, with no regard for the
            // deadline, so the wait happens here.
            while (PQisBusy(_connection)) {
                AwaitSocket(POLLIN, what);
                if (!PQconsumeInput(_connection)) Fail(nullptr, what);
            }
            pg_result* next = PQgetResult(_connection);
            if (!next) return kept;
            const bool sync = PQresultStatus(next) == PGRES_PIPELINE_SYNC;
            if (kept && Failed(kept)) {
                PQclear(next);
            } else {
                PQclear(kept);
                kept = next;
            }
            if (sync) return kept;  // no end of results follows it
        }
    } catch (...) {
        PQclear(kept);
        throw;
    }
}

void PostgresConnection::ReadUnanswered(std::string_view what) {
    if (!std::exchange(_commitUnanswered, false)) return;
    // A read's COMMIT only ends its snapshot: a refusal changes nothing.
    PQclear(AwaitResults(what));
}

void PostgresConnection::SendPendingBegin() {
    if (_pendingBegin.empty()) return;
    // Emptied before the call, because Execute comes back to this method and must then find
    // nothing to send.
    const std::string begin = std::exchange(_pendingBegin, {});
    Execute(begin.c_str());
}

// Takes over the result and frees it, so callers must not touch it afterwards. Without a result
// the SQLSTATE stays empty and the message is the connection's.
void PostgresConnection::Fail(pg_result* result, std::string_view what) const {
    // Both are copied out before the result is freed: they point into it.
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    const std::string sqlState = state ? state : "";
    std::string message = Trimmed(result ? PQresultErrorMessage(result) : nullptr);
    PQclear(result);
    if (message.empty()) message = Trimmed(PQerrorMessage(_connection));
    // Class 08 is a connection exception, 57P0x an administrator or crash
    // shutdown of the server process serving this connection.
    const bool lost = Lost() || sqlState.starts_with("08") || sqlState.starts_with("57P0");
    throw PostgresError(std::string(what) + ": " + message, sqlState, lost);
}

// The same text gives the same statement object, and Reset drops its rows and values: finish with
// one use before preparing that text again.
PostgresStatement& PostgresConnection::Prepare(std::string_view sql) {
    auto found = _statements.find(std::string(sql));
    if (found == _statements.end()) {
        // Entries stay until the connection closes, so the count gives a name not yet used on it:
        // s0, then s1.
        const std::string name = "s" + std::to_string(_statements.size());
        found = _statements.emplace(std::string(sql), std::make_unique<PostgresStatement>(*this, name, sql)).first;
    }
    found->second->Reset();
    return *found->second;
}

void PostgresConnection::Execute(const char* sql) {
    const std::string_view what = std::string_view(sql).substr(0, 40);
    // Several statements in one text travel only outside a pipeline.
    pg_result* deferred = Settle(what);
    // A statement deferred earlier reports its failure here, before the new SQL is sent.
    if (deferred && Failed(deferred)) Fail(deferred, what);
    PQclear(deferred);
    SendPendingBegin();
    pg_result* result = Exchange([sql](pg_conn* connection) { return PQsendQuery(connection, sql); }, what);
    if (Failed(result)) Fail(result, what);
    PQclear(result);
}

// Nothing is sent yet, but RowLock answers for the new transaction from now on.
void PostgresConnection::Begin(const char* begin, bool writing) {
    _pendingBegin = begin;
    _writing = writing;
}

void PostgresConnection::Commit() {
    _writing = false;
    if (!_pendingBegin.empty() && _queued == 0) {
        _pendingBegin.clear();  // the transaction did nothing
        return;
    }
    // Deferred statements go along with the COMMIT. If one of them failed, the server skips the
    // COMMIT and the error thrown is that statement's.
    pg_result* result = Exchange(
        [](pg_conn* connection) {
            return PQsendQueryParams(connection, "COMMIT", 0, nullptr, nullptr, nullptr, nullptr, 0);
        },
        "COMMIT");
    if (Failed(result)) Fail(result, "COMMIT");
    PQclear(result);
}

void PostgresConnection::CommitRead() {
    _writing = false;
    if (!_pendingBegin.empty() && _queued == 0) {
        _pendingBegin.clear();
        return;
    }
    PQclear(Settle("COMMIT"));
    ReadUnanswered("COMMIT");
    if (!PQsendQueryParams(_connection, "COMMIT", 0, nullptr, nullptr, nullptr, nullptr, 0)) Fail(nullptr, "COMMIT");
    Flush("COMMIT");
    // Set only after the flush, so that a COMMIT that could not be sent leaves no answer to wait
    // for.
    _commitUnanswered = true;
}

void PostgresConnection::RollBack() noexcept {
    _writing = false;
    if (!_pendingBegin.empty() && _queued == 0) {
        _pendingBegin.clear();  // never sent
        return;
    }
    // The server cannot be reached through a lost connection, so there is nothing to send.
    if (Lost()) return;
    try {
        PQclear(Settle("ROLLBACK"));  // whatever failed in it, the transaction ends here
        Execute("ROLLBACK");
    } catch (...) {
        _broken = true;  // dropped with whatever the server still holds for it
    }
}

// Also true for a connection libpq still reports as good, once it missed a deadline or could not
// roll back.
bool PostgresConnection::Lost() const { return _timedOut || _broken || PQstatus(_connection) != CONNECTION_OK; }

}  // namespace slotserver
