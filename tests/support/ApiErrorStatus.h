#pragma once

#include <functional>

namespace testsupport {

// The status a service call would answer with: 200, or that of its ApiError.
int StatusOf(const std::function<void()>& call);

}  // namespace testsupport
