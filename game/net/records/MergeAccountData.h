#pragma once

#include <cstdint>
#include <string>

// One side of an account merge as the merge popup shows it.
struct MergeAccountData {
    std::int64_t _level = 0;
    std::int64_t _coins = 0;
    std::int64_t _gems = 0;
    std::string _date;  // the side's last action in local time; empty when not known
};
