/*
 * Turns a call's outcome into a comparable status; exceptions other than ApiError pass through to
 * the test.
 */
#include "tests/support/ApiErrorStatus.h"

#include "server/core/ApiError.h"

namespace testsupport {

int StatusOf(const std::function<void()>& call) {
    try {
        call();
        return 200;
    } catch (const slotserver::ApiError& error) {
        return error.Status();
    }
}

}  // namespace testsupport
