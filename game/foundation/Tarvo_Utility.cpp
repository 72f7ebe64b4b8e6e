#include "game/foundation/Tarvo_Utility.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/log/Log.h"

namespace {

constexpr int MIN_RUN = 2;

// Truncates toward zero like a plain cast, but saturates instead of leaving
// the result undefined when the value is beyond the 64-bit range.
std::int64_t TruncateToInt64(double value) {
    constexpr double LIMIT = 9223372036854775807.0;  // rounds to 2^63
    if (value >= LIMIT) return INT64_MAX;
    if (value <= -LIMIT) return INT64_MIN;
    return static_cast<std::int64_t>(value);
}

}  // namespace

std::string Tarvo_Utility::FormatStringNumberWithSpace(std::int64_t val) {
    if (val == 0) return "0";
    // Unsigned magnitude: the smallest 64-bit value has no positive counterpart.
    std::uint64_t magnitude = val < 0 ? 0 - static_cast<std::uint64_t>(val) : static_cast<std::uint64_t>(val);
    std::string reversed;
    for (int digits = 0; magnitude != 0; ++digits, magnitude /= 10) {
        if (digits != 0 && digits % 3 == 0) reversed += ' ';
        reversed += static_cast<char>('0' + magnitude % 10);
    }
    if (val < 0) reversed += '-';
    return {reversed.rbegin(), reversed.rend()};
}

float Tarvo_Utility::CalcLevelBar(int level, std::int64_t experience) {
    if (level < 1 || level > MAX_LEVEL) {
        engine::Log::Warning("Level bar: level " + std::to_string(level) + " is outside 1.." +
                             std::to_string(MAX_LEVEL));
        return 0.0f;
    }
    // Cumulative experience needed to complete the level, less what the player has.
    const double toComplete = (1.0 - std::pow(LEVEL_GROWTH, level)) * LEVEL_BASE / -(LEVEL_GROWTH - 1.0);
    const std::int64_t missing = TruncateToInt64(toComplete - static_cast<double>(experience));
    const std::int64_t span = TruncateToInt64(std::pow(LEVEL_GROWTH, level - 1) * LEVEL_BASE);
    // The difference is taken in double: a saturated count would overflow it.
    return static_cast<float>(static_cast<double>(span) - static_cast<double>(missing)) / static_cast<float>(span);
}

std::vector<Tarvo_Utility::RepeatSegment> Tarvo_Utility::RepeatValues(std::span<const int> array,
                                                                      std::span<const int> targetValues, int inRow) {
    const int size = static_cast<int>(array.size());
    const int longest = inRow >= MIN_RUN ? inRow : size;
    std::vector<RepeatSegment> runs;
    for (int start = 0; start < size;) {
        int finish = start;
        while (finish + 1 < size && finish + 1 - start < longest && array[finish + 1] == array[start]) ++finish;
        const bool isTarget = std::find(targetValues.begin(), targetValues.end(), array[start]) != targetValues.end();
        if (isTarget && finish - start + 1 >= MIN_RUN) runs.push_back({start, finish});
        start = finish + 1;
    }
    return runs;
}
