#include "server/game/NameRule.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace slotserver {

namespace {

struct CodeRange {
    char32_t first;
    char32_t last;
};

// Characters that draw nothing, draw a blank where a letter is expected or
// change the direction of the text around them.
constexpr CodeRange HIDDEN[] = {
    {0x034F, 0x034F},  // combining grapheme joiner
    {0x061C, 0x061C},  // Arabic letter mark
    {0x115F, 0x1160},  // Hangul choseong and jungseong fillers
    {0x17B4, 0x17B5},  // Khmer inherent vowels
    {0x180B, 0x180F},  // Mongolian variation selectors and vowel separator
    {0x2000, 0x206F},  // spaces, zero-width characters, bidi marks, embeddings and isolates
    {0x2800, 0x2800},  // braille pattern blank
    {0x3000, 0x3000},  // ideographic space
    {0x3164, 0x3164},  // Hangul filler
    {0xFE00, 0xFE0F},  // variation selectors
    {0xFEFF, 0xFEFF},  // zero-width no-break space
    {0xFFA0, 0xFFA0},  // halfwidth Hangul filler
    {0xFFF0, 0xFFFF},  // specials
};

// The blocks of combining marks that stack on one base letter.
constexpr CodeRange COMBINING[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x05BF, 0x05C7}, {0x0610, 0x061A},
    {0x064B, 0x065F}, {0x0670, 0x0670}, {0x06D6, 0x06ED}, {0x0E31, 0x0E3A}, {0x0E47, 0x0E4E},
    {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x20D0, 0x20FF}, {0xFE20, 0xFE2F},
};

bool InRanges(char32_t c, const CodeRange* begin, const CodeRange* end) {
    return std::any_of(begin, end, [c](const CodeRange& range) { return c >= range.first && c <= range.last; });
}

bool IsHidden(char32_t c) { return InRanges(c, std::begin(HIDDEN), std::end(HIDDEN)); }

bool IsCombining(char32_t c) { return InRanges(c, std::begin(COMBINING), std::end(COMBINING)); }

// U+FDD0..U+FDEF and the last two code points of every plane.
bool IsNoncharacter(char32_t c) { return (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE; }

// Decodes the code point at `position` and advances past it; none when the
// bytes there are not well-formed UTF-8 (overlong forms and surrogates too).
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& position) {
    const auto lead = static_cast<unsigned char>(text[position]);
    int length = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        length = 1;
        value = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
    } else {
        return std::nullopt;
    }
    if (position + static_cast<std::size_t>(length) > text.size()) return std::nullopt;
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[position + static_cast<std::size_t>(i)]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        value = (value << 6) | (next & 0x3F);
    }
    static constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < SMALLEST[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
    position += static_cast<std::size_t>(length);
    return value;
}

bool IsAllowed(char32_t c) {
    if (c < 0x80) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '-' ||
            c == '_' || c == '.' || c == '\'';
    }
    // Beyond U+FFFF lie the emoji and scripts the game's font does not draw.
    return c >= 0xC0 && c <= 0xFFFF && !IsHidden(c) && !IsNoncharacter(c);
}

}  // namespace

std::string NameRule::Problem(std::string_view name) {
    if (name.empty()) return "the name is empty";
    if (name.front() == ' ' || name.back() == ' ') return "the name starts or ends with a space";
    std::size_t characters = 0;
    std::size_t marksInARow = 0;
    for (std::size_t position = 0; position < name.size();) {
        const std::optional<char32_t> c = NextCodePoint(name, position);
        if (!c) return "the name is not valid UTF-8";
        if (!IsAllowed(*c)) return "the name holds a character that is not allowed";
        marksInARow = IsCombining(*c) ? marksInARow + 1 : 0;
        if (marksInARow > MAX_MARKS_IN_A_ROW) return "the name stacks too many marks on one letter";
        if (++characters > MAX_CHARACTERS) return "the name is longer than 20 characters";
    }
    return {};
}

}  // namespace slotserver
