#pragma once

#include <cstdint>
#include <string>

namespace slotserver {

// Every date and time the server sends is ISO-8601 UTC with a "Z",
// e.g. "2024-05-01T10:00:00Z", which every platform's default parser reads as UTC.
std::string FormatUtc(int64_t secondsSinceEpoch);

}  // namespace slotserver
