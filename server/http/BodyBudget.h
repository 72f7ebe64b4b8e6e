#pragma once

#include <atomic>
#include <cstddef>

namespace slotserver {

// The bytes that bodies still being read may hold across all connections,
// so that many slow uploads at once cannot take the server's memory.
class BodyBudget {
public:
    explicit BodyBudget(std::size_t bytes) : _left(bytes) {}

    // Takes `bytes` when that many are left; false (and nothing taken) otherwise.
    bool TryTake(std::size_t bytes);
    void Give(std::size_t bytes) { _left.fetch_add(bytes, std::memory_order_relaxed); }

private:
    std::atomic<std::size_t> _left;
};

}  // namespace slotserver
