#pragma once

#include <sys/resource.h>

namespace testsupport {

// Raises this process's descriptor limit to the most the system allows, for
// programs that hold thousands of connections at once.
inline void RaiseOpenFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace testsupport
