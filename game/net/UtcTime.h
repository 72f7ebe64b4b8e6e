#pragma once

#include <cstdint>
#include <functional>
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
    // Where Now() reads the wall clock; none: the system's. A session record
    // keeps what the game read and a replay answers the same.
    using Source = std::function<std::int64_t()>;
    static void SetSource(Source source);
    static std::int64_t SystemNow();

private:
    static inline Source _source;
};
