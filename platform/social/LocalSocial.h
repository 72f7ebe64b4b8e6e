#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/social/Social.h"
#include "platform/social/SocialProfile.h"

namespace platform {

// A social network on this machine that logs in as one of its test users.
// Its access tokens are "<issuedAt>.<signature>", the signature being the hex
// HMAC-SHA256, keyed with the shared social secret, of userId "\n" issuedAt,
// so the game server can tell them from forged ones. With a presenter a
// login asks the player first (the presenter draws the dialog and answers
// through AnswerLogin); without one it is accepted at once.
class LocalSocial final : public Social {
public:
    using TimeSource = std::function<int64_t()>;
    enum class LoginAnswer { Accept, Refuse, Cancel };
    using LoginPresenter = std::function<void(LocalSocial& social)>;
    static constexpr const char* PERMISSIONS_REFUSED = "The user refused the requested permissions";
    static constexpr const char* BUSY = "A login is already in progress";
    static constexpr const char* NOT_LOGGED_IN = "Not logged in";

    LocalSocial(SocialProfile profile, std::string tokenSecret, TimeSource now = {}, LoginPresenter presenter = {});

    void Init(const std::string& appId, const std::optional<std::string>& accessToken, std::function<void()> done,
              VisibilityCallback visibility) override;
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

    const SocialProfile& Profile() const { return _profile; }
    const std::string& AppId() const { return _appId; }
    // True from a login until the player has answered its dialog.
    bool IsAskingLogin() const { return _login != nullptr; }
    // The player's answer to the login dialog on screen; nothing without one.
    void AnswerLogin(LoginAnswer answer);
    // The next login ends as if the player closed the dialog.
    void CancelNextLogin() { _cancelNextLogin = true; }
    // The next graph request or picture fails with `error`, as a lost network would.
    void FailNextRequest(std::string error) { _failNext = std::move(error); }
    // A token signed for `userId` at `issuedAt`, as a login would issue it.
    std::string SignToken(const std::string& userId, int64_t issuedAt) const;

    // Reads as expired once the network is gone, for a presenter's objects.
    std::weak_ptr<LocalSocial*> Lifeline() const { return _lifeline; }

private:
    bool IsOwnToken(const std::string& token) const;
    void Answer(std::function<void(const SocialLoginResult&)> done, LoginAnswer answer);
    // The error a graph request or picture fails with now; empty when it goes through.
    std::string RequestError();

    SocialProfile _profile;
    std::string _secret;
    TimeSource _now;
    LoginPresenter _presenter;
    std::string _appId;
    VisibilityCallback _visibility;
    bool _initialised = false;
    bool _cancelNextLogin = false;
    std::string _failNext;
    std::optional<std::string> _token;
    std::unique_ptr<std::function<void(const SocialLoginResult&)>> _login;
    std::deque<std::function<void()>> _pending;
    std::shared_ptr<LocalSocial*> _lifeline = std::make_shared<LocalSocial*>(this);
};

}  // namespace platform
