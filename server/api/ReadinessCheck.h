#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

#include "server/core/Clock.h"

namespace slotserver {

class Database;

// Whether the database answers, for a load balancer's readiness probe. One
// probe a second at most reaches the database, however often the balancers
// (or anybody else: the check needs no login) ask; the others get its answer.
class ReadinessCheck {
public:
    ReadinessCheck(Database& db, const Clock& clock) : _db(db), _clock(clock) {}

    bool Ready();

private:
    bool Probe();

    Database& _db;
    const Clock& _clock;
    std::mutex _mutex;
    bool _probed = false;
    int64_t _probedAt = 0;
    std::atomic<bool> _ready = false;
};

}  // namespace slotserver
