#pragma once

#include <atomic>

#include "server/core/Clock.h"

namespace slotserver {

// A clock that moves only when told to: for tests, and for a client that
// drives the embedded server on its own virtual time.
class ManualClock final : public Clock {
public:
    explicit ManualClock(int64_t start) : _now(start) {}

    int64_t Now() const override { return _now.load(); }
    void Set(int64_t now) { _now.store(now); }
    void Advance(int64_t seconds) { _now.fetch_add(seconds); }

private:
    std::atomic<int64_t> _now;
};

}  // namespace slotserver
