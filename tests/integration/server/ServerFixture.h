#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "server/GameServer.h"
#include "server/admin/AdminCommands.h"
#include "server/core/ManualClock.h"
#include "server/storage/Database.h"
#include "tests/integration/server/ApiClient.h"
#include "tests/support/ServerTestSettings.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestStorage.h"

namespace testsupport {

// A game server on a loopback port of its own, with the shipped settings and
// models, a fresh database of the storage kind the test is run with and a
// clock that moves only when a test moves it.
class ServerFixture : public ::testing::TestWithParam<TestStorage::Kind> {
protected:
    static constexpr int64_t START_TIME = 1767225600;  // 2026-01-01T00:00:00Z

    using Adjustment = std::function<void(slotserver::ServerSettings&, slotserver::ServerOptions&)>;

    // `adjust` changes the settings and options before the server starts.
    explicit ServerFixture(const Adjustment& adjust = {})
        : clock(START_TIME), settings(ShippedServerSettings()), storage(GetParam(), dir) {
        settings.storage = storage.Settings();
        if (!storage.Missing().empty()) return;
        slotserver::ServerOptions options;
        options.modelsDir = SourceDir() / "assets" / "models";
        options.seed = 20240501;
        options.logPath = dir.File("access.log");
        options.clock = &clock;
        if (adjust) adjust(settings, options);
        server.Start(settings, options);
    }

    void SetUp() override { ASSERT_STORAGE_READY(storage); }

    // A client holding the tokens of a brand-new device account.
    std::unique_ptr<ApiClient> NewPlayer() {
        auto client = std::make_unique<ApiClient>("127.0.0.1", server.Port());
        const httplib::Result result = client->FetchTokens(settings.clientCredentials);
        EXPECT_TRUE(result && result->status == 200);
        return client;
    }

    // The operators' commands, on a connection of their own as the CLI has.
    template <typename Command>
    void Admin(Command&& command) {
        slotserver::Database db(storage.Settings());
        slotserver::AdminCommands admin(db);
        command(admin, admin.ResolvePlayer("latest"));
    }

    TempFolder dir;
    slotserver::ManualClock clock;
    slotserver::ServerSettings settings;
    TestStorage storage;
    slotserver::GameServer server;
};

}  // namespace testsupport
