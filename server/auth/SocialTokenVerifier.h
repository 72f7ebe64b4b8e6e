#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace slotserver {

// Checks social tokens: "<issuedAt>.<signature>", the signature being the hex
// HMAC-SHA256, keyed with the shared social secret, of userId "\n" issuedAt.
// A token is good for `lifetimeSeconds` after it was issued; one issued
// further than a clock's drift ahead of now is no token the network gave.
class SocialTokenVerifier {
public:
    static constexpr int64_t CLOCK_DRIFT_SECONDS = 300;

    enum class Verdict {
        Valid,
        // Unreadable, or signed for another user or with another key: the
        // token cannot tell a forgery from another user's token.
        NotThisUsers,
        Expired,
    };

    SocialTokenVerifier(std::string secret, int64_t lifetimeSeconds)
        : _secret(std::move(secret)), _lifetimeSeconds(lifetimeSeconds) {}

    Verdict Verify(std::string_view userId, std::string_view token, int64_t now) const;

private:
    bool IsSigned(std::string_view userId, std::string_view issuedAt, std::string_view signature) const;

    std::string _secret;
    int64_t _lifetimeSeconds;
};

}  // namespace slotserver
