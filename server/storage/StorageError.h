#pragma once

#include <stdexcept>

namespace slotserver {

// SQLite refused something: a fault of the disk or the database, never of a request.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace slotserver
