#pragma once

#include <functional>

#include "server/core/ApiError.h"

namespace testsupport {

// The status a service call would answer with: 200, or that of its ApiError.
inline int StatusOf(const std::function<void()>& call) {
    try {
        call();
        return 200;
    } catch (const slotserver::ApiError& error) {
        return error.Status();
    }
}

}  // namespace testsupport
