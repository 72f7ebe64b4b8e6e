/*
 * Fetches typed numbers from a parsed line and throws Bad where a value does not fit. Count and
 * Integer accept a missing member and return the fallback, while Real and Coordinate demand one.
 */
#include "game/app/replay/RecordFields.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace {

const nlohmann::json* Member(const nlohmann::json& line, const char* key) {
    const auto found = line.find(key);
    // A member that is present but null is still found, so it fails the type checks instead of
    // giving the fallback.
    return found == line.end() ? nullptr : &*found;
}

RecordFields::Bad NotA(const char* what, const char* key) {
    return RecordFields::Bad(std::string("\"") + key + "\" is not " + what);
}

}  // namespace

std::uint64_t RecordFields::Count(const nlohmann::json& line, const char* key, std::uint64_t fallback) {
    const nlohmann::json* member = Member(line, key);
    if (!member) return fallback;
    // The parser marks whole numbers without a minus sign as unsigned, so 3 passes while -3 and
    // 3.0 are refused.
    if (!member->is_number_unsigned()) throw NotA("a count", key);
    return member->get<std::uint64_t>();
}

std::int64_t RecordFields::Integer(const nlohmann::json& line, const char* key, std::int64_t fallback) {
    const nlohmann::json* member = Member(line, key);
    if (!member) return fallback;
    // Unsigned values also pass is_number_integer, so the upper bound needs its own test:
    // 9223372036854775807 passes, and one more would turn negative in the conversion.
    if (member->is_number_unsigned() &&
        member->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        throw NotA("a whole number in range", key);
    }
    if (!member->is_number_integer()) throw NotA("a whole number", key);
    return member->get<std::int64_t>();
}

double RecordFields::Real(const nlohmann::json& line, const char* key) {
    const nlohmann::json* member = Member(line, key);
    if (!member || !member->is_number() || !std::isfinite(member->get<double>())) throw NotA("a number", key);
    return member->get<double>();
}

float RecordFields::Coordinate(const nlohmann::json& line, const char* key) {
    const double value = Real(line, key);
    // Compared as a double, since converting something like 1e39 to float first would be
    // undefined.
    if (std::fabs(value) > std::numeric_limits<float>::max()) throw NotA("a coordinate", key);
    return static_cast<float>(value);
}
