#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Dates and times as the server writes them: ISO-8601, "2024-05-01T10:00:00Z",
// with optional fractions of a second and an optional "Z" or "+hh:mm" offset
// (no offset reads as UTC).
class UtcTime {
public:
    // Seconds since the Unix epoch; none when the text is not such a date and time.
    static std::optional<std::int64_t> Parse(std::string_view text);
    static std::int64_t Now();
};
