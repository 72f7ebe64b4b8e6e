#include "server/ServerCommandLine.h"

#include <gtest/gtest.h>

namespace slotserver {
namespace {

TEST(ServerCommandLine, DefaultsToLoopbackAndTakesEveryOption) {
    const ServerCommandLine defaults = ServerCommandLine::Parse({});
    EXPECT_EQ(defaults.options.bindAddress, "127.0.0.1");
    EXPECT_EQ(defaults.options.port, 0);
    EXPECT_FALSE(defaults.options.seed);

    const ServerCommandLine line =
        ServerCommandLine::Parse({"--settings", "s.json", "--bind", "0.0.0.0", "--port", "8080", "--db", "x.db",
                                  "--models", "m", "--seed", "7", "--log", "a.log"});
    EXPECT_EQ(line.settingsPath, "s.json");
    EXPECT_EQ(line.options.bindAddress, "0.0.0.0");
    EXPECT_EQ(line.options.port, 8080);
    EXPECT_EQ(line.options.dbPath, "x.db");
    EXPECT_EQ(line.options.modelsDir, "m");
    EXPECT_EQ(line.options.seed, 7u);
    EXPECT_EQ(line.options.logPath, "a.log");
}

TEST(ServerCommandLine, RefusesWhatItCannotRead) {
    const std::vector<std::vector<std::string>> bad = {{"--port"},       {"--port", "http"}, {"--port", "70000"},
                                                       {"--port", "-1"}, {"--seed", "x"},    {"--verbose", "1"},
                                                       {"serve"}};
    for (const auto& args : bad) {
        EXPECT_THROW(ServerCommandLine::Parse(args), std::invalid_argument) << ::testing::PrintToString(args);
    }
}

}  // namespace
}  // namespace slotserver
