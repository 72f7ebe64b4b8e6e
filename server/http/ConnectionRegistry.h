#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace slotserver {

class HttpSession;

// The connections a server holds: how many, the most it held lately, and a
// way to reach each one when the server stops. A session joins when it
// starts and leaves when it is destroyed; any thread may ask.
class ConnectionRegistry {
public:
    using Id = std::uint64_t;

    Id Join(std::weak_ptr<HttpSession> session);
    void Leave(Id id);
    std::size_t Count() const;
    // The most connections held at once since the last call; starts again from now.
    std::size_t TakePeak();

    // From now on every session finishes what it serves and closes; those
    // waiting for a request close at once.
    void StopAll();
    bool Stopping() const { return _stopping.load(std::memory_order_acquire); }
    // Whether the last session left before `timeout` passed.
    bool AwaitEmpty(std::chrono::milliseconds timeout);

private:
    mutable std::mutex _mutex;
    std::condition_variable _emptied;
    std::unordered_map<Id, std::weak_ptr<HttpSession>> _sessions;
    Id _nextId = 0;
    std::size_t _peak = 0;
    std::atomic<bool> _stopping = false;  // read by every request: no lock
};

}  // namespace slotserver
