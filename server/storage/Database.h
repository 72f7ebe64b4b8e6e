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
// one writing connection (other processes, the admin commands, are kept out by
// BEGIN IMMEDIATE and a busy timeout); reads run side by side on connections
// of their own and see what was committed when they began. A Write either
// commits all it did or, when `work` throws, nothing, and returns (or throws)
// only once that is settled and on the disk.
//
// Writes run on a thread of their own that owns the writing connection. It
// commits every Write waiting when it starts a transaction in that one
// transaction, each Write in a savepoint of its own, so that one sync makes a
// whole batch durable and a Write that throws undoes only its own changes.
// Should the transaction itself end early (a disk fault makes SQLite roll
// everything back), the Writes that had not failed run again in the next one:
// `work` may run more than once and must leave its results only in the
// database and in what it returns. `work` must not start another Write or a
// Read.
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
            RunOnWriter([&] { work(); });
        } else {
            std::optional<Result> result;
            RunOnWriter([&] { result.emplace(work()); });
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
    // Waits for Writes and moves those waiting into `batch`; false once
    // stopping with none left.
    bool TakeBatch(std::vector<WriteRequest*>& batch);
    // Runs the batch in one transaction and commits it; each request ends
    // with its own error or none.
    void CommitBatch(const std::vector<WriteRequest*>& batch);
    // Runs every request of `batch` without an error in a savepoint of its
    // own; false when the transaction ended under one of them.
    bool RunBatch(const std::vector<WriteRequest*>& batch);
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
