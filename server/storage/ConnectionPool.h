#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace slotserver {

// Idle connections of one database, each taken by one transaction at a time
// and given back after it; a new one is opened when none is idle.
template <typename Connection>
class ConnectionPool {
public:
    explicit ConnectionPool(std::function<std::unique_ptr<Connection>()> open) : _open(std::move(open)) {}
    // A pool whose owner opens the connections itself: only TakeIdle and Give.
    ConnectionPool() = default;

    std::unique_ptr<Connection> Take() {
        std::unique_ptr<Connection> idle = TakeIdle();
        return idle ? std::move(idle) : _open();
    }

    // An idle connection, or none.
    std::unique_ptr<Connection> TakeIdle() {
        std::lock_guard lock(_mutex);
        if (_idle.empty()) return nullptr;
        std::unique_ptr<Connection> connection = std::move(_idle.back());
        _idle.pop_back();
        return connection;
    }

    void Give(std::unique_ptr<Connection> connection) {
        std::lock_guard lock(_mutex);
        _idle.push_back(std::move(connection));
    }

    // Closes every idle connection.
    void Clear() {
        std::vector<std::unique_ptr<Connection>> idle;
        std::lock_guard lock(_mutex);
        idle.swap(_idle);
    }

private:
    const std::function<std::unique_ptr<Connection>()> _open;
    std::mutex _mutex;
    std::vector<std::unique_ptr<Connection>> _idle;
};

}  // namespace slotserver
