/*
 * Checks how an embedded server starts, fails to start and starts again after a stop. Start does
 * everything in one call and throws on a bad model, while Listen opens the port first and
 * AwaitMachines reports the same failure later. Both failure tests take their files from
 * WithABrokenModel and expect the port to be 0 afterwards.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "server/GameServer.h"
#include "tests/integration/server/ApiClient.h"
#include "tests/support/ServerTestSettings.h"
#include "tests/support/TempFolder.h"

namespace {

// A server's files in `dir`, with a models folder whose one model is broken.
slotserver::ServerOptions WithABrokenModel(const testsupport::TempFolder& dir) {
    std::filesystem::create_directory(dir.File("models"));
    // This is valid JSON with an empty list of rows, so the model is refused for its content and
    // not its syntax.
    std::ofstream(dir.File("models") / "africa.json") << R"({"type": "AFRICA", "rows": []})";
    slotserver::ServerOptions options;
    options.dbPath = dir.File("server.db");
    options.modelsDir = dir.File("models");
    options.logPath = dir.File("access.log");
    return options;
}

TEST(ServerStart, ABrokenModelIsRefusedWithItsFileAndNothingServes) {
    testsupport::TempFolder dir;
    const slotserver::ServerOptions options = WithABrokenModel(dir);
    slotserver::GameServer server;
    try {
        server.Start(testsupport::ShippedServerSettings(), options);
        // FAIL returns from the test, so the port is checked only after a start that threw.
        FAIL() << "a broken model was accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("africa.json: "), std::string::npos) << error.what();
    }
    EXPECT_EQ(server.Port(), 0);
}

// Listening comes before the machines are made: the account is served at
// once, what needs a machine fails with them, and their failure stops it all.
TEST(ServerStart, AListeningServerServesTheAccountWhileItsMachinesFail) {
    testsupport::TempFolder dir;
    const slotserver::ServerSettings settings = testsupport::ShippedServerSettings();
    slotserver::GameServer server;
    server.Listen(settings, WithABrokenModel(dir));
    // Kept because Port() goes back to 0 with the failure, and the last check needs the old
    // number.
    const int port = server.Port();
    ASSERT_GT(port, 0);

    testsupport::ApiClient client("127.0.0.1", port);
    const httplib::Result tokens = client.FetchTokens(settings.clientCredentials);
    ASSERT_TRUE(tokens);
    EXPECT_EQ(tokens->status, 200);
    EXPECT_FALSE(client.Player().is_null());
    const httplib::Result slots = client.Get("/slots");
    ASSERT_TRUE(slots);
    EXPECT_EQ(slots->status, 500);

    try {
        server.AwaitMachines();
        FAIL() << "a broken model was accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("africa.json: "), std::string::npos) << error.what();
    }
    EXPECT_EQ(server.Port(), 0);
    // The result is false only when no answer came at all, so even an error status here would fail
    // the test.
    EXPECT_FALSE(testsupport::ApiClient("127.0.0.1", port).Get("/player"));
}

TEST(ServerStart, AnEmbeddedServerStartsAgainOnTheSameDatabase) {
    testsupport::TempFolder dir;
    slotserver::ServerOptions options = testsupport::ServerOptionsIn(dir);
    slotserver::GameServer server;
    server.Start(testsupport::ShippedServerSettings(), options);
    const int first = server.Port();
    EXPECT_GT(first, 0);
    server.Stop();
    // The same options as before, so this start meets the files that the first one left.
    server.Start(testsupport::ShippedServerSettings(), options);
    EXPECT_GT(server.Port(), 0);
}

}  // namespace
