#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "server/core/StorageSettings.h"
#include "server/storage/ConnectionPool.h"
#include "server/storage/Storage.h"
#include "server/storage/postgres/PostgresConnection.h"

namespace slotserver {

// One PostgreSQL database that any number of server processes share. Each
// Write is a READ COMMITTED transaction on a pooled connection of its
// caller's thread: the rows a write reads to change are locked (RowLock), the
// changes of the balance are single statements, and a write that another
// transaction got in the way of (a serialisation failure, a deadlock, a unique
// key inserted meanwhile) runs again from the start. Reads are REPEATABLE READ
// snapshots. A lost connection is dropped with every idle one and opened
// anew: the work runs again when its transaction had not reached COMMIT, and
// answers StorageUnavailable when it had, or when the database cannot be
// reached at all. A transaction waits for the database (a connection, the
// server's answers) until the settings' timeout at most, and then answers
// StorageUnavailable too.
class PostgresStorage : public Storage {
public:
    explicit PostgresStorage(const StorageSettings& settings);

    void Write(const std::function<void()>& work) override;
    void Read(const std::function<void()>& work) override;
    // Without BEGIN and COMMIT: the statement is its own transaction.
    void ReadOne(const std::function<void()>& work) override;
    bool SharedByProcesses() const override { return true; }

private:
    // A pooled connection for one transaction, handed back at its end unless lost.
    class Lease {
    public:
        Lease(PostgresStorage& owner, PostgresConnection::Deadline deadline);
        ~Lease();
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        PostgresConnection& operator*() const { return *_connection; }

    private:
        PostgresStorage& _owner;
        std::unique_ptr<PostgresConnection> _connection;
    };

    // `begin` null: the one statement of `work` is its own transaction.
    void Transact(const char* begin, bool writing, const std::function<void()>& work);
    // One of the connections this process may open, or false at `deadline`.
    // A condition variable, not std::counting_semaphore: libstdc++'s timed
    // wait on a semaphore polls with sleeps of up to 64 ms, and a request
    // would sleep on while a connection sat free.
    bool TakeSlot(PostgresConnection::Deadline deadline);
    void GiveSlot();
    void Migrate();

    const std::string _url;
    const std::chrono::milliseconds _timeout;
    std::mutex _slotsMutex;
    std::condition_variable _slotFreed;
    int _freeSlots;  // connections this process may still open or lease
    ConnectionPool<PostgresConnection> _pool;
};

}  // namespace slotserver
