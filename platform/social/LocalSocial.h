#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "platform/social/Social.h"
#include "platform/social/SocialProfile.h"

namespace platform {

// A social network that logs in at once as one configured user. Its access
// tokens are "<issuedAt>.<signature>", the signature being the hex
// HMAC-SHA256, keyed with the shared social secret, of userId "\n" issuedAt,
// so the game server can tell them from forged ones.
class LocalSocial final : public Social {
public:
    using TimeSource = std::function<int64_t()>;

    LocalSocial(SocialProfile profile, std::string tokenSecret, TimeSource now = {});

    void Init(const std::optional<std::string>& accessToken, std::function<void()> done) override;
    bool IsInit() const override { return _initialised; }
    bool IsLoggedIn() const override { return _token.has_value(); }
    void Login(const std::vector<std::string>& permissions,
               std::function<void(const SocialLoginResult&)> done) override;
    void Logout() override { _token.reset(); }
    std::optional<SocialAccessToken> AccessToken() const override;
    void GraphRequest(const std::string& path, GraphCallback done) override;
    void Picture(const std::string& userId, int size, std::function<void(const SocialPicture&)> done) override;
    void AppRequest(const std::string& message, std::function<void(bool sent)> done) override;
    void Share(const std::string& link, const std::string& title, std::function<void(bool shared)> done) override;
    void Update() override;

    // The next login ends as if the player closed the dialog.
    void CancelNextLogin() { _cancelNextLogin = true; }
    // A token signed for `userId` at `issuedAt`, as a login would issue it.
    std::string SignToken(const std::string& userId, int64_t issuedAt) const;

private:
    bool IsOwnToken(const std::string& token) const;

    SocialProfile _profile;
    std::string _secret;
    TimeSource _now;
    bool _initialised = false;
    bool _cancelNextLogin = false;
    std::optional<std::string> _token;
    std::deque<std::function<void()>> _pending;
};

}  // namespace platform
