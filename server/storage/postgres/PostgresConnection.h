#pragma once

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
class PostgresConnection : public Connection {
public:
    explicit PostgresConnection(const std::string& url);
    ~PostgresConnection() override;
    PostgresConnection(const PostgresConnection&) = delete;
    PostgresConnection& operator=(const PostgresConnection&) = delete;

    PostgresStatement& Prepare(std::string_view sql) override;
    // Inside a write, rows read are locked against the other processes.
    std::string_view RowLock() const override { return _writing ? " FOR UPDATE" : ""; }
    // Runs SQL without parameters: one statement or several.
    void Execute(const char* sql);
    void Begin(const char* begin, bool writing);
    void Commit();
    // Ends a failed transaction; a connection that cannot is lost.
    void RollBack() noexcept;
    bool Lost() const;

    // The error of `result` (none: of the connection) on `connection`.
    [[noreturn]] static void Fail(pg_conn* connection, pg_result* result, std::string_view what);

private:
    pg_conn* _connection = nullptr;
    bool _writing = false;
    std::unordered_map<std::string, std::unique_ptr<PostgresStatement>> _statements;
};

}  // namespace slotserver
