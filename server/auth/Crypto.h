#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The few cryptographic primitives the server needs, over OpenSSL.
namespace slotserver::crypto {

// `byteCount` bytes from the OS's cryptographic generator, as lower-case hex.
// Throws std::runtime_error when the generator fails (never falls back).
std::string RandomHex(std::size_t byteCount);

std::string Sha256Hex(std::string_view data);
std::string HmacSha256Hex(std::string_view key, std::string_view message);

std::string Base64Encode(std::string_view data);
// Standard alphabet with padding; nothing on any malformed input.
std::optional<std::string> Base64Decode(std::string_view text);

// Compares without an early exit, so the time taken tells nothing about where
// two secrets differ (only whether their lengths do).
bool ConstantTimeEquals(std::string_view a, std::string_view b);

}  // namespace slotserver::crypto
