#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "server/storage/Statement.h"

struct sqlite3;

namespace slotserver {

// The server's one SQLite connection (WAL, synchronous FULL). Every piece of
// work runs inside Write or Read, which hold the connection's lock for the
// whole transaction: requests of one process are serialised here, and other
// processes (the admin commands) are kept out by BEGIN IMMEDIATE with a busy
// timeout. A Write either commits all it did or, when `work` throws, nothing.
class Database {
public:
    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    template <typename Work>
    auto Write(Work&& work) {
        return Transact("BEGIN IMMEDIATE", std::forward<Work>(work));
    }

    template <typename Work>
    auto Read(Work&& work) {
        return Transact("BEGIN", std::forward<Work>(work));
    }

    // A cached prepared statement, reset and ready for binding. Only valid
    // inside Write or Read.
    Statement& Prepare(std::string_view sql);
    int64_t LastInsertId() const;
    int Changes() const;

private:
    template <typename Work>
    auto Transact(const char* begin, Work&& work) {
        std::lock_guard lock(_mutex);
        Execute(begin);
        try {
            if constexpr (std::is_void_v<decltype(work())>) {
                work();
                Commit();
            } else {
                auto result = work();
                Commit();
                return result;
            }
        } catch (...) {
            RollBack();
            throw;
        }
    }

    void Execute(const char* sql);
    void Commit();
    void RollBack() noexcept;
    // A statement left on a row would keep its read snapshot past the end of
    // the transaction, and the next BEGIN IMMEDIATE would fail as soon as
    // another connection had committed.
    void ResetStatements() noexcept;
    void CreateSchema();

    sqlite3* _db = nullptr;
    std::mutex _mutex;
    std::unordered_map<std::string, std::unique_ptr<Statement>> _statements;
};

}  // namespace slotserver
