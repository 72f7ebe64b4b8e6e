/*
 * Judges a social token by its form, then by its signature over user and time, and last by its
 * age.
 */
#include "server/auth/SocialTokenVerifier.h"

#include <algorithm>
#include <charconv>

#include "server/auth/Crypto.h"

namespace slotserver {

namespace {

// Eighteen digits stay below int64_t's largest value, about 9.22e18, so reading the time cannot
// overflow.
constexpr std::size_t MAX_ISSUED_AT_DIGITS = 18;

}  // namespace

bool SocialTokenVerifier::IsSigned(std::string_view userId, std::string_view issuedAt,
                                   std::string_view signature) const {
    const std::string message = std::string(userId) + "\n" + std::string(issuedAt);
    return crypto::ConstantTimeEquals(crypto::HmacSha256Hex(_secret, message), signature);
}

SocialTokenVerifier::Verdict SocialTokenVerifier::Verify(std::string_view userId, std::string_view token,
                                                         int64_t now) const {
    const std::size_t dot = token.find('.');
    if (userId.empty() || dot == std::string_view::npos || dot == 0 || dot > MAX_ISSUED_AT_DIGITS) {
        return Verdict::NotThisUsers;
    }
    const std::string_view issuedAt = token.substr(0, dot);
    if (!std::all_of(issuedAt.begin(), issuedAt.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return Verdict::NotThisUsers;
    }
    // Settled before the time is judged, so that Expired is said only of a token whose signature
    // fits this user.
    if (!IsSigned(userId, issuedAt, token.substr(dot + 1))) return Verdict::NotThisUsers;
    int64_t issued = 0;
    std::from_chars(issuedAt.data(), issuedAt.data() + issuedAt.size(), issued);
    // At now = 1000 an issue time of 1300 still passes and 1301 does not; an age of exactly the
    // lifetime passes too.
    if (issued > now + CLOCK_DRIFT_SECONDS || now - issued > _lifetimeSeconds) return Verdict::Expired;
    return Verdict::Valid;
}

}  // namespace slotserver
