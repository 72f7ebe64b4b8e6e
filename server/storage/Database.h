#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "server/storage/Connection.h"
#include "server/storage/Statement.h"

namespace slotserver {

// The server's database. Every piece of work runs inside Write or Read:
// writes go one after another through the one writing connection (other
// processes, the admin commands, are kept out by BEGIN IMMEDIATE and a busy
// timeout); reads run side by side on connections of their own and see what
// was committed when they began. A Write either commits all it did or, when
// `work` throws, nothing.
class Database {
public:
    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    template <typename Work>
    auto Write(Work&& work) {
        std::lock_guard lock(_writeMutex);
        return Transact(*_writer, "BEGIN IMMEDIATE", std::forward<Work>(work));
    }

    template <typename Work>
    auto Read(Work&& work) {
        ReaderLease lease(*this);
        return Transact(*lease.connection, "BEGIN", std::forward<Work>(work));
    }

    // A prepared statement on the connection of the transaction this thread
    // is running. Only valid inside Write or Read.
    Statement& Prepare(std::string_view sql);
    int64_t LastInsertId() const;
    int Changes() const;

private:
    struct ReaderLease {
        explicit ReaderLease(Database& db) : owner(db), connection(db.AcquireReader()) {}
        ~ReaderLease() { owner.ReleaseReader(std::move(connection)); }
        Database& owner;
        std::unique_ptr<Connection> connection;
    };

    // Makes `connection` this thread's current one for the guard's lifetime.
    struct CurrentConnection {
        explicit CurrentConnection(Connection& connection);
        ~CurrentConnection();
    };

    template <typename Work>
    static auto Transact(Connection& connection, const char* begin, Work&& work) {
        CurrentConnection current(connection);
        connection.Execute(begin);
        try {
            if constexpr (std::is_void_v<decltype(work())>) {
                work();
                connection.Commit();
            } else {
                auto result = work();
                connection.Commit();
                return result;
            }
        } catch (...) {
            connection.RollBack();
            throw;
        }
    }

    std::unique_ptr<Connection> AcquireReader();
    void ReleaseReader(std::unique_ptr<Connection> reader);
    void CreateSchema();

    std::filesystem::path _file;
    std::unique_ptr<Connection> _writer;
    std::mutex _writeMutex;
    std::mutex _readersMutex;
    std::vector<std::unique_ptr<Connection>> _idleReaders;
};

}  // namespace slotserver
