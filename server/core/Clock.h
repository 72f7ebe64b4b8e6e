#pragma once

#include <cstdint>

namespace slotserver {

// The server's notion of "now", in whole seconds since the Unix epoch (UTC).
// Token validity, reward due times and purchase times all read it, so tests
// can move time with a clock of their own instead of sleeping.
class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t Now() const = 0;
};

}  // namespace slotserver
