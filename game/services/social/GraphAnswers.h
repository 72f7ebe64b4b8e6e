#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/social/SocialProfile.h"

// Reads the social graph's answers. Each reader gives none, with the reason
// in `error`, for an answer that is too long or not of the expected shape.
class GraphAnswers {
public:
    static constexpr std::size_t MAX_ANSWER_BYTES = 1 << 20;
    static constexpr std::size_t MAX_FRIENDS = 5000;

    struct NameAndEmail {
        std::string firstName;  // empty when absent
        std::string email;  // empty when absent
    };

    // "/me?fields=first_name,email"
    static std::optional<NameAndEmail> ReadNameAndEmail(std::string_view json, std::string& error);
    // "/me/friends?fields=id,name": the elements of "data" in order, those
    // without a text "id" skipped, at most MAX_FRIENDS.
    static std::optional<std::vector<platform::SocialFriend>> ReadFriends(std::string_view json, std::string& error);
};
