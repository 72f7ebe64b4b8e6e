#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace slotserver {

// Where the server keeps its data (the settings' "storage"): a SQLite file
// for one process, or a PostgreSQL database that any number of server
// processes share.
struct StorageSettings {
    enum class Kind { Sqlite, Postgres };

    Kind kind = Kind::Sqlite;
    std::filesystem::path path;  // SQLite; empty: the server's default file
    std::string url;  // PostgreSQL: a libpq connection URI, which may hold a password: never logged
    int connections = 16;  // PostgreSQL: the most one process opens at once
    // PostgreSQL: how long one transaction may wait for the database before
    // its request is answered 503
    std::chrono::milliseconds timeout{5000};
};

}  // namespace slotserver
