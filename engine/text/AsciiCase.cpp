/*
 * Compares two strings by folding A-Z to a-z on both sides, byte by byte; strings of different
 * length are unequal.
 */
#include "engine/text/AsciiCase.h"

#include <algorithm>

namespace engine {

namespace {

constexpr char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

}  // namespace engine
