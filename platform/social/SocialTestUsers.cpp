/*
 * Holds the fixed table of test users and looks one up by user id or by its place in the table.
 * The table is built on first use and lives until the program ends.
 */
#include "platform/social/SocialTestUsers.h"

#include <charconv>

namespace platform {

const std::vector<SocialProfile>& SocialTestUsers::All() {
    static const std::vector<SocialProfile> users = {
        {"10000001",
         "Alex",
         "alex@example.com",
         {{"10000002", "Sam"}, {"10000003", "Robin"}, {"20000001", "Jamie"}, {"20000002", "Morgan"}}},
        {"10000002", "Sam", "sam@example.com", {{"10000001", "Alex"}, {"20000003", "Charlie"}}},
        {"10000003",
         "Robin",
         "robin@example.com",
         {{"10000001", "Alex"},
          {"20000004", "Taylor"},
          {"20000005", "Jordan"},
          {"20000006", "Casey"},
          {"20000007", "Riley"}}},
        // No e-mail shared and no friends: the thinnest answer the graph gives.
        {"10000004", "Kim", "", {}},
    };
    return users;
}

// Ids are compared first, so "10000002" finds Sam by id, while "2" matches no id and is read as a
// place, giving All()[1], Sam again.
std::optional<SocialProfile> SocialTestUsers::Find(std::string_view numberOrUserId) {
    for (const SocialProfile& user : All()) {
        if (user.userId == numberOrUserId) return user;
    }
    std::size_t number = 0;
    const auto [end, error] =
        std::from_chars(numberOrUserId.data(), numberOrUserId.data() + numberOrUserId.size(), number);
    // The whole text must be a number: "2x" stops early and empty text fails to parse, so both
    // give none. The range check then turns away 0, which would wrap below the first index.
    if (error != std::errc() || end != numberOrUserId.data() + numberOrUserId.size()) return std::nullopt;
    if (number < 1 || number > All().size()) return std::nullopt;
    return All()[number - 1];
}

}  // namespace platform
