#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <semaphore>
#include <string_view>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "server/storage/Connection.h"
#include "server/storage/Statement.h"

namespace slotserver {

// The server's database. Every piece of work runs inside Write or Read:
// writes go one after another, in the order they were asked for, through the
// one writing connection, each its own transaction (other processes, the
// admin commands, are kept out by BEGIN IMMEDIATE and a busy timeout); reads
// run side by side on connections of their own and see what was committed
// when they began. A Write either commits all it did or, when `work` throws,
// nothing, and returns (or throws) only once that is settled.
//
// Writes run on a thread of their own that owns the writing connection: it
// goes from one commit straight to the next while the threads that asked are
// woken, instead of each commit waiting for a sleeping thread to take a lock,
// and SQLite's pages stay warm in one core's cache. `work` must not start
// another Write or a Read.
class Database {
public:
    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    template <typename Work>
    auto Write(Work&& work) {
        using Result = decltype(work());
        if constexpr (std::is_void_v<Result>) {
            RunOnWriter([&] { Transact(*_writer, "BEGIN IMMEDIATE", work); });
        } else {
            std::optional<Result> result;
            RunOnWriter([&] { result.emplace(Transact(*_writer, "BEGIN IMMEDIATE", work)); });
            return std::move(*result);
        }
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
    // A Write waiting for the writing thread, on its caller's stack.
    struct WriteRequest {
        explicit WriteRequest(const std::function<void()>& work) : job(work) {}
        const std::function<void()>& job;
        std::binary_semaphore done{0};
        std::exception_ptr error;
    };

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
        connection.Begin(begin);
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

    void RunOnWriter(const std::function<void()>& job);
    void WriteLoop();
    std::unique_ptr<Connection> AcquireReader();
    void ReleaseReader(std::unique_ptr<Connection> reader);
    void CreateSchema();
    // Ends the writing thread once the Writes already asked for are done.
    void Stop() noexcept;

    std::filesystem::path _file;
    std::unique_ptr<Connection> _writer;
    std::mutex _queueMutex;
    std::condition_variable _queueFilled;
    std::deque<WriteRequest*> _queue;
    bool _stopping = false;
    std::thread _writerThread;  // last: it starts once everything it uses exists
    std::mutex _readersMutex;
    std::vector<std::unique_ptr<Connection>> _idleReaders;
};

}  // namespace slotserver
