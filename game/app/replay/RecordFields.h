#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>

// Reads the members of a session record's line as the types a replay needs,
// refusing what does not fit (a fraction for a count, a number past the
// type's range, a coordinate no screen holds) with Bad, before any
// conversion could overflow. A missing member gives the fallback.
class RecordFields {
public:
    struct Bad : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    static std::uint64_t Count(const nlohmann::json& line, const char* key, std::uint64_t fallback = 0);
    static std::int64_t Integer(const nlohmann::json& line, const char* key, std::int64_t fallback = 0);
    // A finite number.
    static double Real(const nlohmann::json& line, const char* key);
    // A finite number that a float holds.
    static float Coordinate(const nlohmann::json& line, const char* key);
};
