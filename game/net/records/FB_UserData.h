#pragma once

#include <string>

// The social link taken from the player record; never sent as such.
struct FB_UserData {
    std::string fbUserId;
    std::string fbToken;
};
