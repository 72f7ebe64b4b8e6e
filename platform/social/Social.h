#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/social/SocialPicture.h"

namespace platform {

struct SocialAccessToken {
    std::string userId;
    std::string token;
};

struct SocialLoginResult {
    std::string error;  // empty unless the login failed (the player refused the permissions, ...)
    bool cancelled = false;  // the player closed the dialog
};

// A social network's client library. Every callback runs from Update(),
// which the game calls once a frame, never from inside a call.
class Social {
public:
    using GraphCallback = std::function<void(const std::optional<std::string>& json, const std::string& error)>;
    // Told false while the network's own screens cover the game, true when they go.
    using VisibilityCallback = std::function<void(bool gameShown)>;

    virtual ~Social() = default;

    // With a token kept from an earlier login, the session resumes when the
    // token is the user's.
    virtual void Init(const std::string& appId, const std::optional<std::string>& accessToken,
                      std::function<void()> done, VisibilityCallback visibility) = 0;
    virtual bool IsInit() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void Login(const std::vector<std::string>& permissions,
                       std::function<void(const SocialLoginResult&)> done) = 0;
    virtual void Logout() = 0;
    virtual std::optional<SocialAccessToken> AccessToken() const = 0;
    // "/me?fields=first_name,email" and "/me/friends?fields=id,name" answer JSON text.
    virtual void GraphRequest(const std::string& path, GraphCallback done) = 0;
    // The square picture of a user ("me" for the one logged in), `size` pixels wide.
    virtual void Picture(const std::string& userId, int size, std::function<void(const SocialPicture&)> done) = 0;
    virtual void AppRequest(const std::string& message, std::function<void(bool sent)> done) = 0;
    virtual void Share(const std::string& link, const std::string& title, std::function<void(bool shared)> done) = 0;
    virtual void Update() = 0;
};

}  // namespace platform
