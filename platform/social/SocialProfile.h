#pragma once

#include <string>
#include <vector>

namespace platform {

struct SocialFriend {
    std::string id;
    std::string name;
};

// A user of the social network.
struct SocialProfile {
    std::string userId = "10000001";
    std::string firstName = "Alex";
    std::string email = "alex@example.com";
    std::vector<SocialFriend> friends;
};

}  // namespace platform
