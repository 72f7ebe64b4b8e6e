#pragma once

#include "server/storage/Connection.h"

namespace slotserver {

// The connection of the transaction this thread runs, for Database::Prepare:
// a storage makes its connection current for the lifetime of a guard.
class CurrentConnection {
public:
    explicit CurrentConnection(Connection& connection);
    ~CurrentConnection();
    CurrentConnection(const CurrentConnection&) = delete;
    CurrentConnection& operator=(const CurrentConnection&) = delete;

    // None outside a transaction.
    static Connection* Get();

private:
    Connection* _previous;
};

}  // namespace slotserver
