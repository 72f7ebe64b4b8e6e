/*
 * Takes bytes from the shared budget by compare-and-swap, rechecking after each lost race, so
 * taking cannot wrap the unsigned count.
 */
#include "server/http/BodyBudget.h"

namespace slotserver {

bool BodyBudget::TryTake(std::size_t bytes) {
    std::size_t left = _left.load(std::memory_order_relaxed);
    do {
        if (left < bytes) return false;
    } while (!_left.compare_exchange_weak(left, left - bytes, std::memory_order_relaxed));
    return true;
}

}  // namespace slotserver
