#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "server/core/StorageSettings.h"
#include "server/storage/Statement.h"
#include "server/storage/Storage.h"

namespace slotserver {

// The server's database, SQLite or PostgreSQL as the settings choose. Every
// piece of work runs inside Write or Read, through Prepare on the connection
// of its transaction. A Write either commits all it did or, when `work`
// throws, nothing, and returns (or throws) only once that is settled and on
// the disk; a Read sees what was committed when it began.
//
// `work` may run more than once (a batch SQLite had to roll back, a conflict
// with another process over PostgreSQL), so it leaves its results only in the
// database and in what it returns, and it must not start another Write or a
// Read. A database that cannot be reached throws StorageUnavailable.
class Database {
public:
    explicit Database(const StorageSettings& settings);
    // A SQLite file: the admin commands and the tests.
    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    template <typename Work>
    auto Write(Work&& work) {
        return Run(&Storage::Write, std::forward<Work>(work));
    }

    template <typename Work>
    auto Read(Work&& work) {
        return Run(&Storage::Read, std::forward<Work>(work));
    }

    // A Read whose `work` runs a single statement.
    template <typename Work>
    auto ReadOne(Work&& work) {
        return Run(&Storage::ReadOne, std::forward<Work>(work));
    }

    // A prepared statement on the connection of the transaction this thread
    // is running. Only valid inside Write or Read.
    Statement& Prepare(std::string_view sql);
    // What a SELECT inside a Write ends with to keep the rows it read from
    // changing under it before it writes them back.
    std::string_view RowLock() const;
    bool SharedByProcesses() const { return _storage->SharedByProcesses(); }

private:
    template <typename Work>
    auto Run(void (Storage::*transact)(const std::function<void()>&), Work&& work) {
        using Result = decltype(work());
        if constexpr (std::is_void_v<Result>) {
            (*_storage.*transact)([&] { work(); });
        } else {
            std::optional<Result> result;
            (*_storage.*transact)([&] { result.emplace(work()); });
            return std::move(*result);
        }
    }

    std::unique_ptr<Storage> _storage;
};

}  // namespace slotserver
