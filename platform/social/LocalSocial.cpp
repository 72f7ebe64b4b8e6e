/*
 * Acts as a social network with a single user, the given profile. Requests leave their `done`
 * callback in a queue that Update runs, so `done` is not called from inside the request; the login
 * presenter and the visibility callback, in contrast, are called directly. The session is just
 * _token: an accepted login or a resumed one sets it, and the other requests depend on it.
 */
#include "platform/social/LocalSocial.h"

#include <chrono>

#include <nlohmann/json.hpp>

#include "platform/signing/Signing.h"
#include "platform/social/SocialPortrait.h"

namespace platform {

namespace {

int64_t SystemSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

LocalSocial::LocalSocial(SocialProfile profile, std::string tokenSecret, TimeSource now, LoginPresenter presenter)
    : _profile(std::move(profile)),
      _secret(std::move(tokenSecret)),
      _now(now ? std::move(now) : TimeSource(SystemSeconds)),
      _presenter(std::move(presenter)) {}

// Gives the time, a dot and 64 hex digits, as in "1700000000.<digits>" for that second. The line
// break keeps user id and time apart in the signed text; otherwise "a1" with "23" would sign the
// same as "a12" with "3".
std::string LocalSocial::SignToken(const std::string& userId, int64_t issuedAt) const {
    const std::string time = std::to_string(issuedAt);
    return time + "." + signing::HmacSha256Hex(_secret, userId + "\n" + time);
}

bool LocalSocial::IsOwnToken(const std::string& token) const {
    const std::size_t dot = token.find('.');
    // At most 18 digits fit in an int64, whose maximum has 19, so std::stoll below cannot
    // overflow. An empty number, which it would throw on, is turned away too.
    if (dot == std::string::npos || dot == 0 || dot > 18) return false;
    const std::string issuedAt = token.substr(0, dot);
    // The digit test has to come first, as it guards std::stoll. Signing again and comparing the
    // whole token also rejects leading zeros: "007" is signed as "7".
    return issuedAt.find_first_not_of("0123456789") == std::string::npos &&
        token == SignToken(_profile.userId, std::stoll(issuedAt));
}

void LocalSocial::Init(const std::string& appId, const std::optional<std::string>& accessToken,
                       std::function<void()> done, VisibilityCallback visibility) {
    _appId = appId;
    _visibility = std::move(visibility);
    // A resumed session gets a fresh token, as a network renews the one it kept.
    if (accessToken && IsOwnToken(*accessToken)) _token = SignToken(_profile.userId, _now());
    // The token is already set by now, but _initialised waits for Update, just ahead of `done`.
    _pending.emplace_back([this, done = std::move(done)] {
        _initialised = true;
        if (done) done();
    });
}

void LocalSocial::Login(const std::vector<std::string>&, std::function<void(const SocialLoginResult&)> done) {
    // _login holds the callback of the login on screen, so a second one is answered BUSY and
    // leaves the first alone.
    if (_login) {
        _pending.emplace_back([done = std::move(done)] { done({BUSY, false}); });
        return;
    }
    if (_cancelNextLogin) {
        // The flag serves one login only; the next goes the usual way.
        _cancelNextLogin = false;
        Answer(std::move(done), LoginAnswer::Cancel);
        return;
    }
    if (!_presenter) {
        Answer(std::move(done), LoginAnswer::Accept);
        return;
    }
    // Stored before the presenter runs, since it may call AnswerLogin at once, which ignores an
    // answer when nothing is stored.
    _login = std::make_unique<std::function<void(const SocialLoginResult&)>>(std::move(done));
    if (_visibility) _visibility(false);
    _presenter(*this);
}

void LocalSocial::AnswerLogin(LoginAnswer answer) {
    if (!_login) return;
    std::function<void(const SocialLoginResult&)> done = std::move(*_login);
    // Emptied before the visibility callback, so a repeated answer does nothing and a new Login
    // may start from there.
    _login.reset();
    if (_visibility) _visibility(true);
    Answer(std::move(done), answer);
}

void LocalSocial::Answer(std::function<void(const SocialLoginResult&)> done, LoginAnswer answer) {
    SocialLoginResult result;
    // Only Accept touches the token; after a cancel or refusal an earlier session stays as it was.
    if (answer == LoginAnswer::Accept) _token = SignToken(_profile.userId, _now());
    if (answer == LoginAnswer::Refuse) result.error = PERMISSIONS_REFUSED;
    result.cancelled = answer == LoginAnswer::Cancel;
    _pending.emplace_back([done = std::move(done), result] { done(result); });
}

std::optional<SocialAccessToken> LocalSocial::AccessToken() const {
    if (!_token) return std::nullopt;
    return SocialAccessToken{_profile.userId, *_token};
}

std::string LocalSocial::RequestError() {
    // A planned failure comes before the login check and is cleared as it is returned, so it hits
    // one request. An empty result means the request may go ahead.
    if (!_failNext.empty()) return std::exchange(_failNext, {});
    return _token ? std::string() : NOT_LOGGED_IN;
}

void LocalSocial::GraphRequest(const std::string& path, GraphCallback done) {
    std::optional<std::string> answer;
    std::string error = RequestError();
    // Tested before "/me", which is a prefix of this path too. Matching by prefix lets a query
    // such as "/me?fields=id" through.
    if (error.empty() && path.starts_with("/me/friends")) {
        nlohmann::json friends = nlohmann::json::array();
        for (const SocialFriend& item : _profile.friends) friends.push_back({{"id", item.id}, {"name", item.name}});
        answer = nlohmann::json{{"data", friends}}.dump();
    } else if (error.empty() && path.starts_with("/me")) {
        nlohmann::json me{{"id", _profile.userId}, {"first_name", _profile.firstName}};
        // A user who shares no e-mail has none in the answer.
        if (!_profile.email.empty()) me["email"] = _profile.email;
        answer = me.dump();
    } else if (error.empty()) {
        error = "unknown graph path";
    }
    // Answer and error are settled when the request is made, so a login or logout before Update
    // does not change them.
    _pending.emplace_back([done = std::move(done), answer, error] { done(answer, error); });
}

void LocalSocial::Picture(const std::string& userId, int size, std::function<void(const SocialPicture&)> done) {
    SocialPicture picture;
    picture.error = RequestError();
    // "me" stands for the profile's own id. The whole result is replaced, its error included.
    if (picture.error.empty()) picture = SocialPortrait::Picture(userId == "me" ? _profile.userId : userId, size);
    _pending.emplace_back([done = std::move(done), picture = std::move(picture)] { done(picture); });
}

void LocalSocial::AppRequest(const std::string&, std::function<void(bool)> done) {
    // Here the login state is read on delivery, not on request, so a login accepted in between
    // counts.
    _pending.emplace_back([this, done = std::move(done)] { done(IsLoggedIn()); });
}

void LocalSocial::Share(const std::string&, const std::string&, std::function<void(bool)> done) {
    _pending.emplace_back([this, done = std::move(done)] { done(IsLoggedIn()); });
}

void LocalSocial::Update() {
    std::deque<std::function<void()>> due;
    // Swapping first means that requests made by a callback wait for the next Update, and the
    // queue being walked does not change underneath the loop.
    due.swap(_pending);
    for (auto& answer : due) answer();
}

}  // namespace platform
