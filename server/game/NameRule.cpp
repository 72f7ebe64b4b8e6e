#include "server/game/NameRule.h"

#include <optional>

namespace slotserver {

namespace {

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
    const bool invisibleOrControl =
        c < 0xC0 || (c >= 0x2000 && c <= 0x206F) || c == 0xFEFF || (c >= 0xFFF0 && c <= 0xFFFF) || (c >= 0xE0000);
    return !invisibleOrControl;
}

}  // namespace

std::string NameRule::Problem(std::string_view name) {
    if (name.empty()) return "the name is empty";
    if (name.front() == ' ' || name.back() == ' ') return "the name starts or ends with a space";
    std::size_t characters = 0;
    for (std::size_t position = 0; position < name.size();) {
        const std::optional<char32_t> c = NextCodePoint(name, position);
        if (!c) return "the name is not valid UTF-8";
        if (!IsAllowed(*c)) return "the name holds a character that is not allowed";
        if (++characters > MAX_CHARACTERS) return "the name is longer than 20 characters";
    }
    return {};
}

}  // namespace slotserver
