/*
 * Implements Clock with the system's wall time, in whole seconds.
 */
#pragma once

#include "server/core/Clock.h"

namespace slotserver {

class SystemClock final : public Clock {
public:
    int64_t Now() const override;
    static const SystemClock& Instance();
};

}  // namespace slotserver
