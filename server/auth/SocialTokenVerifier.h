#pragma once

#include <string>
#include <string_view>

namespace slotserver {

// Checks social tokens: "<issuedAt>.<signature>", the signature being the hex
// HMAC-SHA256, keyed with the shared social secret, of userId "\n" issuedAt.
class SocialTokenVerifier {
public:
    explicit SocialTokenVerifier(std::string secret) : _secret(std::move(secret)) {}

    bool Verify(std::string_view userId, std::string_view token) const;

private:
    std::string _secret;
};

}  // namespace slotserver
