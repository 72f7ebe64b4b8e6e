#pragma once

#include <string>

#include "server/storage/StorageError.h"

namespace slotserver {

// PostgreSQL refused a statement, with its SQLSTATE ("" when the connection
// failed before the server could answer).
class PostgresError : public StorageError {
public:
    PostgresError(const std::string& message, std::string sqlState, bool connectionLost, bool timedOut = false)
        : StorageError(message), _sqlState(std::move(sqlState)), _connectionLost(connectionLost), _timedOut(timedOut) {}

    // Another transaction got in the way (a serialisation failure, a deadlock,
    // a unique key inserted meanwhile): the same work may well succeed again.
    bool Conflict() const { return _sqlState == "40001" || _sqlState == "40P01" || _sqlState == "23505"; }
    bool ConnectionLost() const { return _connectionLost; }
    // The database did not answer in time: here, or on the server itself
    // (57014, its statement_timeout). Trying again would only wait as long again.
    bool TimedOut() const { return _timedOut || _sqlState == "57014"; }

private:
    std::string _sqlState;
    bool _connectionLost;
    bool _timedOut;
};

}  // namespace slotserver
