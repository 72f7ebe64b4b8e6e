#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <semaphore>
#include <thread>
#include <vector>

#include "server/storage/ConnectionPool.h"
#include "server/storage/Storage.h"
#include "server/storage/sqlite/SqliteConnection.h"

namespace slotserver {

// One SQLite file. Writes go one after another, in the order they were asked
// for, through the one writing connection (other processes, the admin
// commands, are kept out by BEGIN IMMEDIATE and a busy timeout); reads run
// side by side on connections of their own and see what was committed when
// they began.
//
// Writes run on a thread of their own that owns the writing connection. It
// commits every Write waiting when it starts a transaction in that one
// transaction, each Write in a savepoint of its own, so that one sync makes a
// whole batch durable and a Write that throws undoes only its own changes.
// Every Write of a batch returns once the batch's commit is on the disk.
// Should the transaction itself end early (a disk fault makes SQLite roll
// everything back), the Writes that had not failed run again in the next one.
class SqliteStorage : public Storage {
public:
    explicit SqliteStorage(const std::filesystem::path& file);
    ~SqliteStorage() override;
    SqliteStorage(const SqliteStorage&) = delete;
    SqliteStorage& operator=(const SqliteStorage&) = delete;

    void Write(const std::function<void()>& work) override;
    void Read(const std::function<void()>& work) override;
    bool SharedByProcesses() const override { return false; }

private:
    // A Write waiting for the writing thread, on its caller's stack.
    struct WriteRequest {
        explicit WriteRequest(const std::function<void()>& work) : job(work) {}
        const std::function<void()>& job;
        std::binary_semaphore done{0};
        std::exception_ptr error;
    };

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
    void CreateSchema();
    // Ends the writing thread once the Writes already asked for are done.
    void Stop() noexcept;

    ConnectionPool<SqliteConnection> _readers;
    std::unique_ptr<SqliteConnection> _writer;
    std::mutex _queueMutex;
    std::condition_variable _queueFilled;
    std::deque<WriteRequest*> _queue;
    bool _stopping = false;
    std::thread _writerThread;  // last: it starts once everything it uses exists
};

}  // namespace slotserver
