/*
 * Wraps OpenSSL's keyed hash and random generator, giving both results as lower-case hex through
 * ToHex.
 */
#include "platform/signing/Signing.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace platform::signing {

namespace {

// Each byte becomes two digits, high half first: 0xa7 gives "a7".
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

std::string HmacSha256Hex(std::string_view key, std::string_view message) {
    // The buffer fits OpenSSL's largest digest; SHA-256 fills 32 bytes, so the result has 64
    // digits.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(message.data()),
         message.size(), digest, &length);
    return ToHex(digest, length);
}

std::string RandomHex(std::size_t byteCount) {
    std::vector<unsigned char> bytes(byteCount);
    // Without this check a failure could pass off the zero-filled buffer as random. 16 bytes give
    // 32 digits.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        throw std::runtime_error("the cryptographic random generator failed");
    }
    return ToHex(bytes.data(), bytes.size());
}

}  // namespace platform::signing
