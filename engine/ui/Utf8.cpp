/*
 * Converts between UTF-8 bytes and code points. Decode checks the lead byte, the continuation
 * bytes and the resulting value, and on a failure skips a single byte and tries again. Encode
 * picks the sequence length from the value and does not check its input.
 */
#include "engine/ui/Utf8.h"

namespace engine::utf8 {

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Length of the sequence a lead byte starts, 0 for a byte that cannot lead.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return lead >= 0xC2 ? 2 : 0;  // C0, C1: overlong
    if ((lead & 0xF0) == 0xE0) return 3;
    // Leads from F5 up could only start values above 0x10FFFF.
    if ((lead & 0xF8) == 0xF0) return lead <= 0xF4 ? 4 : 0;
    return 0;
}

bool Acceptable(char32_t cp, int length) {
    // Smallest value that needs each length, indexed by length. It refuses overlong forms such as
    // E0 80 80, which would give 0 in three bytes; surrogates are refused as well.
    static constexpr char32_t MIN_FOR_LENGTH[] = {0, 0, 0x80, 0x800, 0x10000};
    return cp >= MIN_FOR_LENGTH[length] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = SequenceLength(lead);
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            ++i;
            continue;
        }
        // The mask keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
        // four. E2 82 AC starts with 2, becomes 0x82 and ends as 0x20AC.
        char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        bool wellFormed = true;
        for (int k = 1; k < length && wellFormed; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + k]);
            wellFormed = IsContinuation(byte);
            cp = (cp << 6) | (byte & 0x3F);
        }
        if (!wellFormed || !Acceptable(cp, length)) {
            // Only the lead is dropped, so in C3 41 the letter A survives.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

std::string Encode(std::u32string_view codePoints) {
    std::string out;
    for (const char32_t cp : codePoints) {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

}  // namespace engine::utf8
