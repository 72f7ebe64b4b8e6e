#include <gtest/gtest.h>

#include <fstream>

#include "server/GameServer.h"
#include "tests/support/ServerTestSettings.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(ServerStart, ABrokenModelIsRefusedWithItsFileAndNothingServes) {
    testsupport::TempFolder dir;
    std::filesystem::create_directory(dir.File("models"));
    std::ofstream(dir.File("models") / "africa.json") << R"({"type": "AFRICA", "rows": []})";
    slotserver::ServerOptions options;
    options.dbPath = dir.File("server.db");
    options.modelsDir = dir.File("models");
    options.logPath = dir.File("access.log");
    slotserver::GameServer server;
    try {
        server.Start(testsupport::ShippedServerSettings(), options);
        FAIL() << "a broken model was accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("africa.json: "), std::string::npos) << error.what();
    }
    EXPECT_EQ(server.Port(), 0);
}

TEST(ServerStart, AnEmbeddedServerStartsAgainOnTheSameDatabase) {
    testsupport::TempFolder dir;
    slotserver::ServerOptions options;
    options.dbPath = dir.File("server.db");
    options.modelsDir = testsupport::SourceDir() / "assets" / "models";
    options.logPath = dir.File("access.log");
    slotserver::GameServer server;
    server.Start(testsupport::ShippedServerSettings(), options);
    const int first = server.Port();
    EXPECT_GT(first, 0);
    server.Stop();
    server.Start(testsupport::ShippedServerSettings(), options);
    EXPECT_GT(server.Port(), 0);
}

}  // namespace
