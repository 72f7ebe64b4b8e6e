/*
 * Checks how the server's arguments become options and where it looks for its files. The command
 * line tests parse argument lists in memory. The path tests steer the lookup from outside, through
 * environment variables that a scoped object restores and through a temporary install tree, so
 * they change state of the whole process while they run.
 */
#include "server/ServerCommandLine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "server/ServerPaths.h"
#include "tests/support/TempFolder.h"

namespace slotserver {
namespace {

TEST(ServerCommandLine, DefaultsToLoopbackAndTakesEveryOption) {
    const ServerCommandLine defaults = ServerCommandLine::Parse({});
    EXPECT_EQ(defaults.options.bindAddress, "127.0.0.1");
    EXPECT_EQ(defaults.options.port, 0);
    EXPECT_FALSE(defaults.options.seed);
    EXPECT_FALSE(defaults.settingsPath);
    EXPECT_FALSE(defaults.modelsDir);
    EXPECT_FALSE(defaults.help);
    EXPECT_TRUE(defaults.options.dbPath.empty()) << "the settings' storage decides";
    // Help must be noticed after an option that has already consumed its value.
    EXPECT_TRUE(ServerCommandLine::Parse({"--port", "1", "--help"}).help);

    const ServerCommandLine line =
        ServerCommandLine::Parse({"--settings", "s.json", "--bind", "0.0.0.0", "--port", "8080", "--db", "x.db",
                                  "--models", "m", "--seed", "7", "--log", "a.log"});
    EXPECT_EQ(line.settingsPath, "s.json");
    EXPECT_EQ(line.options.bindAddress, "0.0.0.0");
    EXPECT_EQ(line.options.port, 8080);
    EXPECT_EQ(line.options.dbPath, "x.db");
    EXPECT_EQ(line.modelsDir, "m");
    EXPECT_EQ(line.options.seed, 7u);
    EXPECT_EQ(line.options.logPath, "a.log");
}

TEST(ServerCommandLine, RefusesWhatItCannotRead) {
    // In order: a missing value, text for a number, a port above 65535, a negative port, a seed
    // that is no number, an unknown option and a bare word.
    const std::vector<std::vector<std::string>> bad = {{"--port"},       {"--port", "http"}, {"--port", "70000"},
                                                       {"--port", "-1"}, {"--seed", "x"},    {"--verbose", "1"},
                                                       {"serve"}};
    for (const auto& args : bad) {
        EXPECT_THROW(ServerCommandLine::Parse(args), std::invalid_argument) << ::testing::PrintToString(args);
    }
}

// Sets an environment variable for the life of the object, then puts back what was there.
class ScopedVariable {
public:
    // The name is kept as a pointer, so it must outlive the object, as a literal does. The old
    // value is copied because setenv may invalidate what getenv returned. A null value removes the
    // variable.
    ScopedVariable(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // An empty optional means the variable was unset, which differs from set to an empty string,
    // so it is removed again.
    ~ScopedVariable() { _old ? ::setenv(_name, _old->c_str(), 1) : ::unsetenv(_name); }

private:
    const char* _name;
    std::optional<std::string> _old;
};

TEST(ServerPaths, TheDatabaseGoesToTheUsersDataFolder) {
    {
        ScopedVariable data("XDG_DATA_HOME", "/data");
        EXPECT_EQ(ServerPaths::DefaultDatabase(), "/data/slots-server/slots-server.db");
    }
    // The block above has already restored the variable. Unsetting it here makes the path come
    // from HOME, whatever the machine running the test has set.
    ScopedVariable data("XDG_DATA_HOME", nullptr);
    ScopedVariable home("HOME", "/home/op");
    EXPECT_EQ(ServerPaths::DefaultDatabase(), "/home/op/.local/share/slots-server/slots-server.db");
}

TEST(ServerPaths, AnInstalledServerFindsShareSlotsBeforeTheSourceTree) {
    testsupport::TempFolder prefix;
    const std::filesystem::path shipped = prefix / "share/slots";
    std::filesystem::create_directories(ServerPaths::Models(shipped));
    std::filesystem::create_directories(shipped / "config");
    testsupport::WriteAll(ServerPaths::Settings(shipped), "{}");
    std::filesystem::create_directories(prefix / "bin");
    // An empty file is enough, since the lookup starts from the program's path and does not run
    // it.
    testsupport::WriteAll(prefix / "bin/slots-server", "");
    EXPECT_EQ(ServerPaths::FindRoot(prefix / "bin/slots-server"), std::filesystem::canonical(shipped));

    // Without its settings the installed folder does not count: the source tree does.
    std::filesystem::remove(ServerPaths::Settings(shipped));
    const auto root = ServerPaths::FindRoot(prefix / "bin/slots-server");
    // Stops here when no root was found, because the next line dereferences it.
    ASSERT_TRUE(root);
    EXPECT_TRUE(std::filesystem::is_regular_file(ServerPaths::Settings(*root)));
}

}  // namespace
}  // namespace slotserver
