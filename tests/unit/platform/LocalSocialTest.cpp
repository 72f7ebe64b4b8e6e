#include "platform/social/LocalSocial.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace platform {
namespace {

constexpr int64_t NOW = 1700000000;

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
    EXPECT_EQ(social.AccessToken()->token, social.SignToken("42", NOW));
}

TEST(LocalSocial, InitResumesOnlyWithItsOwnToken) {
    LocalSocial signer(Profile(), "secret", [] { return NOW; });
    struct Case {
        std::optional<std::string> token;
        bool loggedIn;
    };
    const Case cases[] = {
        {signer.SignToken("42", NOW - 60), true}, {std::nullopt, false},
        {signer.SignToken("43", NOW), false},     {LocalSocial(Profile(), "other").SignToken("42", NOW), false},
        {"1700000000.deadbeef", false},           {"garbage", false}};
    for (const Case& c : cases) {
        LocalSocial social(Profile(), "secret");
        bool done = false;
        social.Init(c.token, [&] { done = true; });
        social.Update();
        EXPECT_TRUE(done && social.IsInit());
        EXPECT_EQ(social.IsLoggedIn(), c.loggedIn) << c.token.value_or("none");
    }
}

TEST(LocalSocial, ACancelledLoginLeavesThePlayerLoggedOut) {
    LocalSocial social(Profile(), "secret");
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
}

}  // namespace
}  // namespace platform
