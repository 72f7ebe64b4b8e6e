#include "platform/social/LocalSocial.h"

#include <chrono>

#include <nlohmann/json.hpp>

#include "platform/signing/Signing.h"

namespace platform {

namespace {

int64_t SystemSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// A square of one colour derived from the user id, so friends look apart.
SocialPicture PlainPicture(const std::string& userId, int size) {
    const std::size_t hash = std::hash<std::string>{}(userId);
    SocialPicture picture{size, size, {}};
    picture.rgba.reserve(static_cast<std::size_t>(size * size * 4));
    for (int i = 0; i < size * size; ++i) {
        picture.rgba.insert(
            picture.rgba.end(),
            {static_cast<uint8_t>(hash), static_cast<uint8_t>(hash >> 8), static_cast<uint8_t>(hash >> 16), 255});
    }
    return picture;
}

}  // namespace

LocalSocial::LocalSocial(SocialProfile profile, std::string tokenSecret, TimeSource now)
    : _profile(std::move(profile)),
      _secret(std::move(tokenSecret)),
      _now(now ? std::move(now) : TimeSource(SystemSeconds)) {}

std::string LocalSocial::SignToken(const std::string& userId, int64_t issuedAt) const {
    const std::string time = std::to_string(issuedAt);
    return time + "." + signing::HmacSha256Hex(_secret, userId + "\n" + time);
}

bool LocalSocial::IsOwnToken(const std::string& token) const {
    const std::size_t dot = token.find('.');
    if (dot == std::string::npos) return false;
    const std::string issuedAt = token.substr(0, dot);
    return !issuedAt.empty() && issuedAt.find_first_not_of("0123456789") == std::string::npos &&
        token == SignToken(_profile.userId, std::stoll(issuedAt));
}

void LocalSocial::Init(const std::optional<std::string>& accessToken, std::function<void()> done) {
    if (accessToken && IsOwnToken(*accessToken)) _token = *accessToken;
    _pending.emplace_back([this, done = std::move(done)] {
        _initialised = true;
        if (done) done();
    });
}

void LocalSocial::Login(const std::vector<std::string>&, std::function<void(const SocialLoginResult&)> done) {
    SocialLoginResult result;
    if (_cancelNextLogin) {
        _cancelNextLogin = false;
        result.cancelled = true;
    } else {
        _token = SignToken(_profile.userId, _now());
    }
    _pending.emplace_back([done = std::move(done), result] { done(result); });
}

std::optional<SocialAccessToken> LocalSocial::AccessToken() const {
    if (!_token) return std::nullopt;
    return SocialAccessToken{_profile.userId, *_token};
}

void LocalSocial::GraphRequest(const std::string& path, GraphCallback done) {
    std::optional<std::string> answer;
    std::string error;
    if (!_token) {
        error = "not logged in";
    } else if (path.starts_with("/me/friends")) {
        nlohmann::json friends = nlohmann::json::array();
        for (const SocialFriend& item : _profile.friends) friends.push_back({{"id", item.id}, {"name", item.name}});
        answer = nlohmann::json{{"data", friends}}.dump();
    } else if (path.starts_with("/me")) {
        answer = nlohmann::json{{"id", _profile.userId}, {"first_name", _profile.firstName}, {"email", _profile.email}}
                     .dump();
    } else {
        error = "unknown graph path";
    }
    _pending.emplace_back([done = std::move(done), answer, error] { done(answer, error); });
}

void LocalSocial::Picture(const std::string& userId, int size, std::function<void(const SocialPicture&)> done) {
    const std::string id = userId == "me" ? _profile.userId : userId;
    _pending.emplace_back([done = std::move(done), picture = PlainPicture(id, size)] { done(picture); });
}

void LocalSocial::AppRequest(const std::string&, std::function<void(bool)> done) {
    _pending.emplace_back([this, done = std::move(done)] { done(IsLoggedIn()); });
}

void LocalSocial::Share(const std::string&, const std::string&, std::function<void(bool)> done) {
    _pending.emplace_back([this, done = std::move(done)] { done(IsLoggedIn()); });
}

void LocalSocial::Update() {
    std::deque<std::function<void()>> due;
    due.swap(_pending);
    for (auto& answer : due) answer();
}

}  // namespace platform
