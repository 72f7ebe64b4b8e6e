/*
 * Drives the local social service through login, session resume, graph requests and pictures.
 * Requests are queued and their callbacks run from Update, so a test makes its calls first, then
 * calls Update and looks at the results. The tests that compare tokens pass in a fixed clock,
 * since a token depends on the secret, the user id and the time. With a dialog callback a login
 * also needs AnswerLogin before a further Update delivers its result.
 */
#include "platform/social/LocalSocial.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace platform {
namespace {

// A fixed time in seconds, so that a token signed by the test equals the one signed by the
// service.
constexpr int64_t NOW = 1700000000;

// User id, first name, email and then the friends as pairs of id and name; the tests below rely on
// these values.
SocialProfile Profile() { return {"42", "Anna", "anna@example.com", {{"7", "Bo"}, {"8", "Cy"}}}; }

TEST(LocalSocial, ALoginIssuesASignedTokenForTheProfileUser) {
    LocalSocial social(Profile(), "secret", [] { return NOW; });
    std::optional<SocialLoginResult> result;
    social.Login({"email", "public_profile"}, [&](const SocialLoginResult& r) { result = r; });
    EXPECT_FALSE(result);
    social.Update();
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->cancelled);
    ASSERT_TRUE(social.AccessToken());
    EXPECT_EQ(social.AccessToken()->userId, "42");
    // Signing the same user and time again must give the same text, which shows that the token
    // holds no random part.
    EXPECT_EQ(social.AccessToken()->token, social.SignToken("42", NOW));
}

TEST(LocalSocial, InitResumesOnlyWithItsOwnToken) {
    LocalSocial signer(Profile(), "secret", [] { return NOW; });
    struct Case {
        std::optional<std::string> token;
        bool loggedIn;
    };
    // The accepted token was signed 60 seconds before NOW and is presented 3600 seconds after it,
    // so an age of 3660 seconds is still fine. The others have no token, another user, another
    // secret, or text that no signer produced.
    const Case cases[] = {
        {signer.SignToken("42", NOW - 60), true}, {std::nullopt, false},
        {signer.SignToken("43", NOW), false},     {LocalSocial(Profile(), "other").SignToken("42", NOW), false},
        {"1700000000.deadbeef", false},           {"garbage", false}};
    for (const Case& c : cases) {
        LocalSocial social(Profile(), "secret", [] { return NOW + 3600; });
        bool done = false;
        social.Init("app", c.token, [&] { done = true; }, {});
        social.Update();
        // A refused token does not make the start fail: initialisation completes and the player is
        // simply not logged in.
        EXPECT_TRUE(done && social.IsInit());
        EXPECT_EQ(social.IsLoggedIn(), c.loggedIn) << c.token.value_or("none");
        // A resumed session holds a token of its own time, not the old one.
        if (c.loggedIn) {
            EXPECT_EQ(social.AccessToken()->token, social.SignToken("42", NOW + 3600));
        }
    }
}

// With a dialog, the login waits for the player, the game is told it is
// covered until the answer, and each answer ends the login its own way.
TEST(LocalSocial, ALoginWithADialogEndsAsThePlayerAnswers) {
    struct Case {
        LocalSocial::LoginAnswer answer;
        bool loggedIn;
        bool cancelled;
        std::string error;
    };
    const Case cases[] = {{LocalSocial::LoginAnswer::Accept, true, false, ""},
                          {LocalSocial::LoginAnswer::Refuse, false, false, LocalSocial::PERMISSIONS_REFUSED},
                          {LocalSocial::LoginAnswer::Cancel, false, true, ""}};
    for (const Case& c : cases) {
        int presented = 0;
        // Passing this fourth argument is what makes a login ask the player. The callback just
        // counts, and the answer comes later from AnswerLogin.
        LocalSocial social(
            Profile(), "secret", [] { return NOW; }, [&](LocalSocial&) { ++presented; });
        std::vector<bool> shown;
        social.Init("app", std::nullopt, {}, [&](bool gameShown) { shown.push_back(gameShown); });
        std::optional<SocialLoginResult> result;
        social.Login({}, [&](const SocialLoginResult& r) { result = r; });
        std::optional<SocialLoginResult> second;
        // Made while the first login is still open. It must be refused with BUSY, without opening
        // a second dialog or disturbing the first login.
        social.Login({}, [&](const SocialLoginResult& r) { second = r; });
        // Delivers the refusal of the second login, while the first stays without a result because
        // the player has not answered.
        social.Update();
        EXPECT_EQ(presented, 1);
        EXPECT_FALSE(result);
        EXPECT_TRUE(social.IsAskingLogin());
        ASSERT_TRUE(second);
        EXPECT_EQ(second->error, LocalSocial::BUSY);

        social.AnswerLogin(c.answer);
        // If this late Accept counted, the Refuse and Cancel cases would end logged in.
        social.AnswerLogin(LocalSocial::LoginAnswer::Accept);  // no dialog any more: nothing
        social.Update();
        ASSERT_TRUE(result);
        EXPECT_EQ(result->cancelled, c.cancelled);
        EXPECT_EQ(result->error, c.error);
        EXPECT_EQ(social.IsLoggedIn(), c.loggedIn);
        // Covered once and shown again once, in that order; neither the second login nor the late
        // answer adds an entry.
        EXPECT_EQ(shown, (std::vector<bool>{false, true}));
    }
}

TEST(LocalSocial, ACancelledLoginLeavesThePlayerLoggedOut) {
    LocalSocial social(Profile(), "secret");
    // Without a dialog there is nobody to cancel, so the test arranges the cancel in advance. It
    // still reaches the caller through the normal login callback.
    social.CancelNextLogin();
    bool cancelled = false;
    social.Login({}, [&](const SocialLoginResult& r) { cancelled = r.cancelled; });
    social.Update();
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(social.IsLoggedIn());
}

TEST(LocalSocial, TheGraphAnswersNameEmailAndFriendsOnlyWhenLoggedIn) {
    LocalSocial social(Profile(), "secret");
    std::string error;
    social.GraphRequest("/me?fields=first_name,email", [&](const auto&, const std::string& e) { error = e; });
    social.Update();
    EXPECT_FALSE(error.empty());

    // No Update runs between this login and the two requests below, so one Update has to complete
    // the login and answer both as logged in.
    social.Login({}, [](const SocialLoginResult&) {});
    nlohmann::json me;
    nlohmann::json friends;
    social.GraphRequest("/me?fields=first_name,email",
                        [&](const auto& json, const auto&) { me = nlohmann::json::parse(*json); });
    social.GraphRequest("/me/friends?fields=id,name",
                        [&](const auto& json, const auto&) { friends = nlohmann::json::parse(*json); });
    social.Update();
    EXPECT_EQ(me["first_name"], "Anna");
    EXPECT_EQ(me["email"], "anna@example.com");
    ASSERT_EQ(friends["data"].size(), 2u);
    EXPECT_EQ(friends["data"][1]["name"], "Cy");

    // Applies to the next request alone: the graph request fails with this text, and the picture
    // queued after it still arrives.
    social.FailNextRequest("network down");
    social.GraphRequest("/me?fields=first_name,email", [&](const auto& json, const std::string& e) {
        EXPECT_FALSE(json);
        error = e;
    });
    SocialPicture picture;
    social.Picture("7", 64, [&](const SocialPicture& p) { picture = p; });
    social.Update();
    EXPECT_EQ(error, "network down");
    EXPECT_TRUE(picture.HasPixels());  // only the one request failed
}

TEST(LocalSocial, PicturesAreSquaresOfTheirOwnForEachUser) {
    LocalSocial social(Profile(), "secret");
    SocialPicture before;
    social.Picture("me", 32, [&](const SocialPicture& p) { before = p; });
    social.Update();
    // Pictures need a login as well; the refusal comes as an error text in the picture, with no
    // pixels.
    EXPECT_FALSE(before.HasPixels());
    EXPECT_EQ(before.error, LocalSocial::NOT_LOGGED_IN);

    social.Login({}, [](const SocialLoginResult&) {});
    std::vector<SocialPicture> pictures;
    // "me" and "42" name the same user and must give equal pixels, while friend "7" must get
    // different ones.
    for (const char* id : {"me", "42", "7"}) {
        social.Picture(id, 128, [&](const SocialPicture& p) { pictures.push_back(p); });
    }
    social.Update();
    ASSERT_EQ(pictures.size(), 3u);
    for (const SocialPicture& picture : pictures) {
        EXPECT_EQ(picture.width, 128);
        EXPECT_EQ(picture.height, 128);
        EXPECT_TRUE(picture.HasPixels());
    }
    EXPECT_EQ(pictures[0].rgba, pictures[1].rgba);  // "me" is the user logged in
    EXPECT_NE(pictures[1].rgba, pictures[2].rgba);
}

}  // namespace
}  // namespace platform
