/*
 * Checks how the client reads its JSON settings: Parse takes a text, Load takes a file and puts
 * the reason for a refusal in an out string, and both give an empty optional when they refuse. Bad
 * input falls into two kinds: a wrongly typed value or broken JSON refuses the whole object, while
 * an unknown key or an unusable analytics file name costs a warning and leaves the rest in force.
 * The connectivity cases show how the probe address follows the server in use. The last test reads
 * the real configuration files of the source tree.
 */
#include "game/app/Settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "tests/support/ServerTestSettings.h"
#include "tests/support/TempFolder.h"

namespace {

// Returns the warnings logged during one action, as copies, since the listener receives views. The
// listener holds a reference to the local vector, so it has to be removed before the function
// returns.
std::vector<std::string> WarningsWhile(const std::function<void()>& action) {
    std::vector<std::string> warnings;
    const auto id =
        engine::Log::AddListener([&warnings](engine::LogLevel level, std::string_view message, std::string_view) {
            if (level == engine::LogLevel::Warning) warnings.emplace_back(message);
        });
    action();
    engine::Log::RemoveListener(id);
    return warnings;
}

TEST(Settings, AnEmptyObjectTakesEveryDefault) {
    const std::optional<Settings> settings = Settings::Parse("{}");
    ASSERT_TRUE(settings);
    EXPECT_TRUE(settings->IsEmbedded());
    EXPECT_EQ(settings->languageId, "en");
    EXPECT_EQ(settings->analytics.file, "analytics.jsonl");
    EXPECT_TRUE(settings->devServers.empty());
    EXPECT_TRUE(settings->galleryDir.empty()) << "the sample pictures";
}

TEST(Settings, UnknownKeysAreLoggedOnceEachAndKnownOnesRead) {
    std::optional<Settings> settings;
    const auto warnings = WarningsWhile([&settings] {
        // The key colour appears twice but is warned about once, and the nested ads.size is
        // reported by its dotted path while its neighbour appId is still read.
        settings = Settings::Parse(R"({"serverUrl":"http://h/slots-app/api","colour":1,"colour":2,
                                       "ads":{"appId":"a","size":3},"galleryDir":"/pictures"})");
    });
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->serverUrl, "http://h/slots-app/api");
    EXPECT_EQ(settings->galleryDir, "/pictures");
    EXPECT_EQ(settings->ads.appId, "a");
    EXPECT_EQ(warnings,
              (std::vector<std::string>{"settings: unknown key colour is ignored",
                                        "settings: unknown key ads.size is ignored"}));
}

TEST(Settings, AFileThatIsNotASettingsObjectIsRefusedWithItsReason) {
    testsupport::TempFolder folder;
    std::string error;
    EXPECT_FALSE(Settings::Load(folder / "missing.json", &error));
    EXPECT_NE(error.find("missing.json"), std::string::npos);
    testsupport::WriteAll(folder / "bad.json", R"({"devServers":"one"})");
    EXPECT_FALSE(Settings::Load(folder / "bad.json", &error));
    EXPECT_NE(error.find("devServers"), std::string::npos);
    // 1e999 is beyond the range of a double. The expected reason is "not JSON", so the failure
    // comes from reading the number, before the type of languageId matters.
    testsupport::WriteAll(folder / "huge.json", R"({"languageId": 1e999})");
    EXPECT_FALSE(Settings::Load(folder / "huge.json", &error));
    EXPECT_NE(error.find("not JSON"), std::string::npos);
}

TEST(Settings, TheAnalyticsFileIsANameInTheDataFolderAndAnythingElseKeepsTheDefault) {
    for (const char* named : {"/etc/passwd", "../outside.jsonl", "logs/a.jsonl", "..", ""}) {
        std::optional<Settings> settings;
        const auto warnings = WarningsWhile([&settings, named] {
            // The name is pasted into the JSON unescaped, which works as long as no case holds a
            // quote or a backslash.
            settings = Settings::Parse(std::string(R"({"analytics":{"file":")") + named + R"("}})");
        });
        // A bad name does not refuse the settings: the object is still returned, with the default
        // file name and exactly one warning.
        ASSERT_TRUE(settings) << named;
        EXPECT_EQ(settings->analytics.file, "analytics.jsonl") << named;
        EXPECT_EQ(warnings.size(), 1u) << named;
    }
    EXPECT_EQ(Settings::Parse(R"({"analytics":{"file":"events.jsonl"}})")->analytics.file, "events.jsonl");
}

struct CheckCase {
    const char* settings;
    const char* serverInUse;
    const char* expected;
};

class ConnectivityCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(ConnectivityCheck, UsesTheGameServersOwnPageWhenItIsLocal) {
    const std::optional<Settings> settings = Settings::Parse(GetParam().settings);
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->ConnectivityCheckUrlFor(GetParam().serverInUse), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, ConnectivityCheck,
    ::testing::Values(CheckCase{"{}", "http://127.0.0.1:5123/slots-app/api", "http://127.0.0.1:5123/isalive"},
                      CheckCase{R"({"serverUrl":"http://localhost:80/slots-app/api"})",
                                "http://localhost:80/slots-app/api", "http://localhost:80/isalive"},
                      CheckCase{R"({"serverUrl":"https://games.example.com/slots-app/api"})",
                                "https://games.example.com/slots-app/api", Settings::PUBLIC_CHECK_URL},
                      CheckCase{R"({"connectivityCheckUrl":"http://probe/x"})", "http://127.0.0.1:1/slots-app/api",
                                "http://probe/x"}));

TEST(Settings, TheDevelopmentSettingsShareTheReferenceServersSecrets) {
    const std::filesystem::path root = testsupport::SourceDir();
    const std::optional<Settings> client = Settings::Load(root / "config" / "settings.json");
    ASSERT_TRUE(client);
    EXPECT_TRUE(client->IsEmbedded());
    const std::string server = testsupport::ReadAll(root / "config" / "server.json");
    if (server.empty()) GTEST_SKIP() << "no reference server settings in this tree";
    for (const std::string& shared :
         {client->clientCredentials, client->storeReceiptSecret, client->socialTokenSecret}) {
        // Ruled out first, because an empty secret would search for a bare pair of quotes, which
        // an unrelated empty value in the server file could match.
        ASSERT_FALSE(shared.empty());
        // The quotes around the secret make the search match a whole JSON string, not a part of a
        // longer one.
        EXPECT_NE(server.find("\"" + shared + "\""), std::string::npos) << shared;
    }
}

}  // namespace
