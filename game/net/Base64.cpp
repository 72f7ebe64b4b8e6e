/*
 * Wraps OpenSSL's block Base64 routines, sizing the buffers for them and trimming the results.
 * Decode checks length, alphabet and padding itself before handing the text over.
 */
#include "game/net/Base64.h"

#include <openssl/evp.h>

#include <algorithm>

std::string Base64::Encode(std::string_view bytes) {
    // Four characters for each started group of three bytes: 4 bytes give 4 * ((4 + 2) / 3) = 8.
    // The closing NUL that EVP_EncodeBlock adds falls on the string's own terminator.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    const int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // EVP_DecodeBlock skips surrounding blanks and keeps padding as zero bytes; neither is wanted here.
    const bool alphabet = std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/' ||
            c == '=';
    });
    if (!alphabet) return std::nullopt;
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with("=") ? 1 : 0;
    // An equals sign left after cutting the padding is misplaced: "A===" counts as padding 2 and
    // leaves "A=", which is refused.
    if (text.substr(0, text.size() - padding).find('=') != std::string_view::npos) return std::nullopt;
    std::string bytes(text.size() / 4 * 3, '\0');
    const int decoded =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (decoded < 0) return std::nullopt;
    // "QQ==" decodes to 3 bytes, less 2 of padding, leaving 1.
    bytes.resize(static_cast<std::size_t>(decoded) - padding);
    return bytes;
}
