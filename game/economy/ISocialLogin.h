#pragma once

#include <optional>
#include <string>

// The part of the social-login service the player model starts.
class ISocialLogin {
public:
    virtual ~ISocialLogin() = default;
    virtual bool IsInitialised() const = 0;
    // Without a token for an account that is not linked.
    virtual void Initialise(const std::optional<std::string>& token) = 0;
};
