/*
 * Wraps OpenSSL's random generator, digests and Base64 in stateless string functions; random bytes
 * and digests leave as hex through ToHex, so that they can be stored and compared as text.
 */
#include "server/auth/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>
#include <vector>

namespace slotserver::crypto {

namespace {

// Writes the high half of each byte first, so 0xA3 becomes "a3"; the digits are lower case, which
// matters where signatures are compared as text.
std::string ToHex(const unsigned char* bytes, std::size_t count) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string hex(count * 2, '0');
    for (std::size_t i = 0; i < count; ++i) {
        hex[2 * i] = DIGITS[bytes[i] >> 4];
        hex[2 * i + 1] = DIGITS[bytes[i] & 0x0f];
    }
    return hex;
}

}  // namespace

std::string RandomHex(std::size_t byteCount) {
    std::vector<unsigned char> bytes(byteCount);
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        throw std::runtime_error("the cryptographic random generator failed");
    }
    return ToHex(bytes.data(), bytes.size());
}

std::string Sha256Hex(std::string_view data) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest);
    return ToHex(digest, sizeof digest);
}

std::string HmacSha256Hex(std::string_view key, std::string_view message) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(message.data()),
         message.size(), digest, &length);
    return ToHex(digest, length);
}

std::string Base64Encode(std::string_view data) {
    // Each started group of three bytes takes four characters: 4 bytes give 4 * (6 / 3) = 8.
    // EVP_EncodeBlock also writes a closing NUL, which falls on the string's own terminator and is
    // not in the count.
    std::string text(4 * ((data.size() + 2) / 3), '\0');
    const int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                        reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    if (text.empty()) return std::string();
    if (text.size() % 4 != 0) return std::nullopt;
    // EVP_DecodeBlock skips surrounding white space, so each character is checked first; "=" may
    // stand only in the last two places.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool alphabet =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
        const bool padding = c == '=' && i + 2 >= text.size();
        if (!alphabet && !padding) return std::nullopt;
    }
    // Refuses "TQ=x", where padding is followed by a letter.
    if (text[text.size() - 2] == '=' && text.back() != '=') return std::nullopt;
    std::string bytes(3 * text.size() / 4, '\0');
    const int written =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (written < 0) return std::nullopt;
    // EVP_DecodeBlock counts the padding as zero bytes; drop them.
    std::size_t length = static_cast<std::size_t>(written);
    // "TQ==" decodes to 3 bytes, of which 2 are padding, leaving the single byte "M".
    if (text.ends_with("=="))
        length -= 2;
    else if (text.ends_with('='))
        length -= 1;
    bytes.resize(length);
    return bytes;
}

bool ConstantTimeEquals(std::string_view a, std::string_view b) {
    // CRYPTO_memcmp reads a.size() bytes from both, so the sizes must agree first.
    if (a.size() != b.size()) return false;
    return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace slotserver::crypto
