/*
 * Tracks sessions under one mutex as weak pointers, so being registered does not keep a connection
 * alive. AwaitEmpty sleeps until the Leave that empties the map wakes it, or the timeout passes.
 */
#include "server/http/ConnectionRegistry.h"

#include <algorithm>
#include <vector>

#include "server/http/HttpSession.h"

namespace slotserver {

ConnectionRegistry::Id ConnectionRegistry::Join(std::weak_ptr<HttpSession> session) {
    const std::lock_guard lock(_mutex);
    const Id id = _nextId++;
    _sessions.emplace(id, std::move(session));
    _peak = std::max(_peak, _sessions.size());
    return id;
}

void ConnectionRegistry::Leave(Id id) {
    const std::lock_guard lock(_mutex);
    _sessions.erase(id);
    if (_sessions.empty()) _emptied.notify_all();
}

std::size_t ConnectionRegistry::Count() const {
    const std::lock_guard lock(_mutex);
    return _sessions.size();
}

std::size_t ConnectionRegistry::TakePeak() {
    const std::lock_guard lock(_mutex);
    // Restarts at the current count, not zero: connections still open belong to the next period
    // too.
    return std::exchange(_peak, _sessions.size());
}

void ConnectionRegistry::StopAll() {
    std::vector<std::shared_ptr<HttpSession>> live;
    {
        const std::lock_guard lock(_mutex);
        // Set under the lock: a session that joins later is not in `live` and can learn of the
        // stop only from this flag.
        _stopping.store(true, std::memory_order_release);
        for (const auto& [id, session] : _sessions) {
            if (auto held = session.lock()) live.push_back(std::move(held));
        }
    }
    // Outside the lock: a session released here leaves through it.
    for (const auto& session : live) session->StopWhenIdle();
}

bool ConnectionRegistry::AwaitEmpty(std::chrono::milliseconds timeout) {
    std::unique_lock lock(_mutex);
    return _emptied.wait_for(lock, timeout, [this] { return _sessions.empty(); });
}

}  // namespace slotserver
