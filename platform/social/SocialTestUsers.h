#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/social/SocialProfile.h"

namespace platform {

// The fixed users the local social network logs in as, each with friends of
// its own. Some are friends of one another, as people on a network are.
class SocialTestUsers {
public:
    static const std::vector<SocialProfile>& All();
    // By number, 1 for the first, or by user id; none for anything else.
    static std::optional<SocialProfile> Find(std::string_view numberOrUserId);
};

}  // namespace platform
