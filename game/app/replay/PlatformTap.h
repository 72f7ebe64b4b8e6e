#pragma once

#include <string>
#include <string_view>

// Hears each answer a platform stand-in gives the game (the store, the ad
// network): a session record keeps them, a replay checks that the stand-ins,
// run again on the recorded input, answer the same in the same order.
class PlatformTap {
public:
    virtual ~PlatformTap() = default;
    virtual void Answered(std::string_view door, const std::string& answer) = 0;
};
