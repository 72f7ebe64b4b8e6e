#include "server/auth/SocialTokenVerifier.h"

#include <algorithm>

#include "server/auth/Crypto.h"

namespace slotserver {

bool SocialTokenVerifier::Verify(std::string_view userId, std::string_view token) const {
    const std::size_t dot = token.find('.');
    if (userId.empty() || dot == std::string_view::npos || dot == 0) return false;
    const std::string_view issuedAt = token.substr(0, dot);
    if (!std::all_of(issuedAt.begin(), issuedAt.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    const std::string message = std::string(userId) + "\n" + std::string(issuedAt);
    return crypto::ConstantTimeEquals(crypto::HmacSha256Hex(_secret, message), token.substr(dot + 1));
}

}  // namespace slotserver
