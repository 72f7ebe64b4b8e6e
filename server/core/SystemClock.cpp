/*
 * Gives the wall-clock time in whole seconds since the epoch.
 */
#include "server/core/SystemClock.h"

#include <chrono>

namespace slotserver {

int64_t SystemClock::Now() const {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Built on the first call, which the language makes thread-safe.
const SystemClock& SystemClock::Instance() {
    static const SystemClock clock;
    return clock;
}

}  // namespace slotserver
