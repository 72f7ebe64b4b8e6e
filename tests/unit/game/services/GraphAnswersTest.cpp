/*
 * Feeds JSON texts to the two readers and checks what they keep, skip or refuse. An answer that is
 * unusable as a whole gives an empty optional and an error text, while a single bad member or list
 * entry is passed over and the rest is kept.
 */
#include "game/services/social/GraphAnswers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(GraphAnswers, NameAndEmailAreReadAndAnAbsentEmailIsEmpty) {
    struct Case {
        std::string json;
        bool read;
        std::string name;
        std::string email;
    };
    // A member of the wrong type reads as empty, but a wrong root, cut-off text or empty text is
    // refused. In the last case the name alone fills the size limit, so the JSON around it takes a
    // well-formed answer over.
    const Case cases[] = {
        {R"({"id":"1","first_name":"Alex","email":"a@x.org"})", true, "Alex", "a@x.org"},
        {R"({"first_name":"Kim"})", true, "Kim", ""},
        {R"({"first_name":7,"email":null})", true, "", ""},
        {R"(["Alex"])", false, "", ""},
        {R"({"first_name":"Al)", false, "", ""},
        {"", false, "", ""},
        {"{\"first_name\":\"" + std::string(GraphAnswers::MAX_ANSWER_BYTES, 'a') + "\"}", false, "", ""},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto me = GraphAnswers::ReadNameAndEmail(c.json, error);
        // Shortened so that a failure with the oversized answer stays readable.
        ASSERT_EQ(me.has_value(), c.read) << c.json.substr(0, 60);
        if (!me) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(me->firstName, c.name);
        EXPECT_EQ(me->email, c.email);
    }
}

TEST(GraphAnswers, FriendsKeepTheirOrderSkipOnesWithoutAnIdAndStopAtTheLimit) {
    std::string error;
    // Of six entries three stay. The one without an id, the one whose id is a number and the bare
    // string are dropped; a missing name only becomes empty.
    const auto friends = GraphAnswers::ReadFriends(
        R"({"data":[{"id":"7","name":"Bo"},{"name":"no id"},{"id":8},{"id":"9"},"x",{"id":"7","name":"Bo"}]})", error);
    ASSERT_TRUE(friends) << error;
    ASSERT_EQ(friends->size(), 3u);
    EXPECT_EQ((*friends)[0].id, "7");
    EXPECT_EQ((*friends)[0].name, "Bo");
    EXPECT_EQ((*friends)[1].id, "9");
    EXPECT_EQ((*friends)[1].name, "");
    EXPECT_EQ((*friends)[2].id, "7") << "the answer's repeats stay";

    std::string many = R"({"data":[)";
    // Ten entries too many: the list is cut at the limit, not refused.
    for (std::size_t i = 0; i < GraphAnswers::MAX_FRIENDS + 10; ++i)
        many += (i ? "," : "") + std::string(R"({"id":"1"})");
    many += "]}";
    EXPECT_EQ(GraphAnswers::ReadFriends(many, error)->size(), GraphAnswers::MAX_FRIENDS);

    for (const char* bad : {R"({"data":{}})", R"({"friends":[]})", "[]", "nonsense"}) {
        // Cleared each time, so a text left by an earlier answer cannot pass the check below.
        error.clear();
        EXPECT_FALSE(GraphAnswers::ReadFriends(bad, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

}  // namespace
