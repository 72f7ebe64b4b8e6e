/*
 * Turns ISO-8601 text into seconds since the Unix epoch and tells the current time on the same
 * scale. Parsing moves one cursor, `at`, from left to right through small readers, and a mismatch
 * at any step gives none. The current time comes from one replaceable source shared by the whole
 * program, with the system clock as the fallback.
 */
#include "game/net/UtcTime.h"

#include <charconv>
#include <chrono>

namespace {

// Reads exactly `digits` decimal digits at `at`, moving past them.
bool ReadNumber(std::string_view text, std::size_t& at, std::size_t digits, int& value) {
    if (at + digits > text.size()) return false;
    const char* begin = text.data() + at;
    const auto [end, error] = std::from_chars(begin, begin + digits, value);
    // from_chars also succeeds on a shorter run, so the end is compared too: "5:" read as two
    // digits ends one short and is refused.
    if (error != std::errc{} || end != begin + digits) return false;
    at += digits;
    return true;
}

bool Expect(std::string_view text, std::size_t& at, std::string_view accepted) {
    if (at >= text.size() || accepted.find(text[at]) == std::string_view::npos) return false;
    ++at;
    return true;
}

// "Z", "+hh:mm", "-hh:mm", "+hhmm" or nothing, as seconds east of UTC.
std::optional<int> ReadOffset(std::string_view text, std::size_t& at) {
    if (at == text.size()) return 0;
    if (text[at] == 'Z' || text[at] == 'z') {
        ++at;
        return 0;
    }
    // Another character gets 1 here for the moment; Expect then refuses it.
    const int sign = text[at] == '-' ? -1 : 1;
    if (!Expect(text, at, "+-")) return std::nullopt;
    int hours = 0;
    int minutes = 0;
    if (!ReadNumber(text, at, 2, hours)) return std::nullopt;
    if (at < text.size() && text[at] == ':') ++at;
    if (!ReadNumber(text, at, 2, minutes) || hours > 23 || minutes > 59) return std::nullopt;
    // "+05:30" gives 5 * 3600 + 30 * 60 = 19800, "-0330" gives -12600.
    return sign * (hours * 3600 + minutes * 60);
}

}  // namespace

std::optional<std::int64_t> UtcTime::Parse(std::string_view text) {
    std::size_t at = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    const bool fields = ReadNumber(text, at, 4, year) && Expect(text, at, "-") && ReadNumber(text, at, 2, month) &&
        Expect(text, at, "-") && ReadNumber(text, at, 2, day) && Expect(text, at, "T ") &&
        ReadNumber(text, at, 2, hour) && Expect(text, at, ":") && ReadNumber(text, at, 2, minute) &&
        Expect(text, at, ":") && ReadNumber(text, at, 2, second);
    // Second 60 is let through for leap seconds; 23:59:60 gives the same number as the next
    // midnight.
    if (!fields || hour > 23 || minute > 59 || second > 60) return std::nullopt;
    if (at < text.size() && text[at] == '.') {
        ++at;
        const std::size_t start = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
        // A point needs at least one digit after it. The fraction is dropped, not rounded.
        if (at == start) return std::nullopt;
    }
    const std::optional<int> offset = ReadOffset(text, at);
    if (!offset || at != text.size()) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    // The fields were read as bare numbers, so month 13 or 30 February is caught here.
    if (!date.ok()) return std::nullopt;
    const std::int64_t days = std::chrono::sys_days(date).time_since_epoch().count();
    // The offset counts east of UTC, so it is subtracted: "1970-01-02T01:00:00+02:00" gives 86400
    // + 3600 - 7200 = 82800.
    return days * 86400 + hour * 3600 + minute * 60 + second - *offset;
}

std::int64_t UtcTime::Now() { return _source ? _source() : SystemNow(); }

// An empty function puts Now() back on the system clock.
void UtcTime::SetSource(Source source) { _source = std::move(source); }

std::int64_t UtcTime::SystemNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}
