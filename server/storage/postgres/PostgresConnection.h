#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "server/storage/Connection.h"
#include "server/storage/postgres/PostgresStatement.h"

struct pg_conn;
struct pg_result;

namespace slotserver {

// One libpq connection with its cache of prepared statements. Used by one
// thread at a time. Every failure throws PostgresError.
//
// Every exchange with the server is bounded by a deadline: libpq runs
// non-blocking and the connection waits on its socket until then at most, so
// that a database that stopped answering (frozen, a cable pulled) costs a
// request that long and not the minutes TCP takes to give up. A connection
// that missed its deadline is lost: what it had sent may still be running.
//
// Each round trip costs both processes a wake-up, which is most of what a
// spin costs, so a transaction's BEGIN travels with its first statement (a
// pipeline of the two), a statement whose rows nobody reads (Run) goes in
// one write with the next statement or the COMMIT and its answer comes with
// theirs, and a read's COMMIT goes without waiting for its answer, which the
// next exchange reads first.
class PostgresConnection : public Connection {
public:
    using Deadline = std::chrono::steady_clock::time_point;

    // Connects by `deadline`; `statementTimeout` also ends on the server
    // what a lost connection left running there.
    PostgresConnection(const std::string& url, Deadline deadline, std::chrono::milliseconds statementTimeout);
    ~PostgresConnection() override;
    PostgresConnection(const PostgresConnection&) = delete;
    PostgresConnection& operator=(const PostgresConnection&) = delete;

    PostgresStatement& Prepare(std::string_view sql) override;
    // Inside a write, rows read are locked against the other processes.
    std::string_view RowLock() const override { return _writing ? " FOR UPDATE" : ""; }
    // What follows must be done by `deadline`.
    void SetDeadline(Deadline deadline) { _deadline = deadline; }
    // Runs SQL without parameters: one statement or several.
    void Execute(const char* sql);
    // Sent with the first statement; a transaction without one sends nothing.
    void Begin(const char* begin, bool writing);
    void Commit();
    // Ends a read: a COMMIT of a read-only transaction has nothing to wait for.
    void CommitRead();
    // Ends a failed transaction; a connection that cannot is lost.
    void RollBack() noexcept;
    bool Lost() const;

    // Sends what `send` queues on the connection and waits for every result:
    // the first that failed, else the last (the caller clears it).
    pg_result* Exchange(const std::function<int(pg_conn*)>& send, std::string_view what);
    // Queues what `send` sends, to go with the next exchange, which also
    // reads its answer (and throws when it failed).
    void Defer(const std::function<int(pg_conn*)>& send, std::string_view what);
    // Throws the error of `result` (none: of the connection), which it clears.
    [[noreturn]] void Fail(pg_result* result, std::string_view what) const;

private:
    void AwaitConnected();
    // Adds what `send` sends to the pipeline (opening it, with the pending
    // BEGIN first).
    void Queue(const std::function<int(pg_conn*)>& send, std::string_view what);
    // Ends the pipeline and reads every answer in it: the first that failed,
    // else the last.
    pg_result* FinishPipeline(std::string_view what);
    // FinishPipeline when statements were deferred, else none.
    pg_result* Settle(std::string_view what);
    // Sends the pending BEGIN alone, for SQL that cannot join a pipeline.
    void SendPendingBegin();
    // Reads the answer of the read's COMMIT sent before, if not yet read.
    void ReadUnanswered(std::string_view what);
    // The results of the next query until libpq's end of them: the first that
    // failed, else the last.
    pg_result* AwaitResults(std::string_view what);
    void Flush(std::string_view what);
    // Waits until the socket is ready for `events` (poll's), or throws once
    // the deadline has passed.
    void AwaitSocket(short events, std::string_view what);

    pg_conn* _connection = nullptr;
    Deadline _deadline;
    bool _writing = false;
    std::string _pendingBegin;  // empty: none
    bool _commitUnanswered = false;
    int _queued = 0;  // queries in the open pipeline
    bool _broken = false;  // could not end a transaction
    bool _timedOut = false;
    std::unordered_map<std::string, std::unique_ptr<PostgresStatement>> _statements;
};

}  // namespace slotserver
