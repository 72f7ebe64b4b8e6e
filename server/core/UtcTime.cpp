/*
 * Turns epoch seconds into UTC text, whatever the host's time zone.
 */
#include "server/core/UtcTime.h"

#include <ctime>

namespace slotserver {

std::string FormatUtc(int64_t secondsSinceEpoch) {
    const std::time_t time = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm parts{};
    // gmtime_r fills the caller's struct, so concurrent calls share no buffer.
    gmtime_r(&time, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

}  // namespace slotserver
