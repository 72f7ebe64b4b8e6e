#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/storage/Statement.h"

struct pg_conn;
struct pg_result;

namespace slotserver {

class PostgresConnection;

// A statement prepared on the PostgreSQL server under a name of its own
// connection, its ?N parameters written $N. Values travel as text, apart from
// the statement: PostgreSQL reads them as the types their places in it take.
class PostgresStatement : public Statement {
public:
    PostgresStatement(PostgresConnection& connection, std::string name, std::string_view sql);
    ~PostgresStatement() override;
    PostgresStatement(const PostgresStatement&) = delete;
    PostgresStatement& operator=(const PostgresStatement&) = delete;

    Statement& Bind(int index, int64_t value) override;
    Statement& Bind(int index, std::string_view value) override;
    Statement& BindNull(int index) override;
    bool Step() override;
    // Once prepared, sent without waiting: a failure is thrown by the next
    // statement or the COMMIT of the transaction.
    void Run() override;
    int64_t Int(int column) const override;
    std::string Text(int column) const override;
    bool IsNull(int column) const override;
    // Forgets the values and the rows, ready for the next use.
    void Reset();

    // `sql` with every ?N outside a quoted literal written $N.
    static std::string NumberedParameters(std::string_view sql);

private:
    void Execute();
    int SendPrepared(pg_conn* connection);
    const char* Value(int column) const;

    PostgresConnection& _connection;
    std::string _name;
    std::string _sql;
    bool _prepared = false;
    std::vector<std::optional<std::string>> _values;
    pg_result* _result = nullptr;
    int _row = -1;
};

}  // namespace slotserver
