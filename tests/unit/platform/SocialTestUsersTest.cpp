/*
 * Checks that the built-in test users can be looked up by position or user id and that their ids
 * and friend lists are consistent.
 */
#include "platform/social/SocialTestUsers.h"

#include <gtest/gtest.h>

#include <set>

namespace platform {
namespace {

TEST(SocialTestUsers, AreFoundByNumberOrUserIdAndNothingElse) {
    const std::vector<SocialProfile>& all = SocialTestUsers::All();
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(SocialTestUsers::Find("1")->userId, all[0].userId);
    // Numbers count from one, so the size of the list names the last user and "0" names nobody.
    EXPECT_EQ(SocialTestUsers::Find(std::to_string(all.size()))->userId, all.back().userId);
    EXPECT_EQ(SocialTestUsers::Find(all[1].userId)->firstName, all[1].firstName);
    // "1x" must not be read as 1, and "99" expects a list shorter than that.
    for (const char* key : {"0", "", "x", "1x", "-1", "99"}) EXPECT_FALSE(SocialTestUsers::Find(key)) << key;
}

TEST(SocialTestUsers, HaveDistinctIdsAndFriendsOtherThanThemselves) {
    std::set<std::string> ids;
    for (const SocialProfile& user : SocialTestUsers::All()) {
        // insert reports false in second when the id is already in the set.
        EXPECT_TRUE(ids.insert(user.userId).second) << user.userId;
        for (const SocialFriend& item : user.friends) EXPECT_NE(item.id, user.userId);
    }
}

}  // namespace
}  // namespace platform
