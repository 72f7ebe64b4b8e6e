#pragma once

#include <string_view>

#include "server/storage/Statement.h"

namespace slotserver {

// A connection of either database while it runs a transaction.
class Connection {
public:
    virtual ~Connection() = default;

    // A cached statement, reset and ready for binding.
    virtual Statement& Prepare(std::string_view sql) = 0;
    // What a SELECT ends with so that the rows it reads stay as read until
    // the transaction ends: empty where nothing else can write meanwhile.
    virtual std::string_view RowLock() const = 0;
};

}  // namespace slotserver
