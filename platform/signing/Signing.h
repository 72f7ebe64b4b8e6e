#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// What the local stand-ins need to sign what they issue, over OpenSSL.
namespace platform::signing {

std::string HmacSha256Hex(std::string_view key, std::string_view message);
// `byteCount` bytes of the OS's cryptographic generator as lower-case hex.
std::string RandomHex(std::size_t byteCount);

}  // namespace platform::signing
