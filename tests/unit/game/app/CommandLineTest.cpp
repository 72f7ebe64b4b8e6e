/*
 * Checks how command-line arguments become a set of options, and how those options are written
 * back as arguments for a replay. Parse returns the options, or nothing with a reason that fits on
 * one line. A value may follow its option as the next argument or after an equals sign, and a
 * server address without a path gets the default API path. What ReplayArguments writes has to go
 * through Parse again and give the same run.
 */
#include "game/app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(CommandLine, ReadsEveryOptionInEitherForm) {
    std::string error;
    // Both forms are mixed on purpose, and --dev-server is given once in each, which must add to
    // one list instead of replacing the first address.
    const auto line = CommandLine::Parse({"--server",
                                          "http://127.0.0.1:8080",
                                          "--settings=my.json",
                                          "--data-dir",
                                          "/tmp/d",
                                          "--headless",
                                          "--fast",
                                          "--script",
                                          "a.bot",
                                          "--screenshot-dir",
                                          "shots",
                                          "--exit-after",
                                          "2.5",
                                          "--seed=42",
                                          "--window",
                                          "1080x2340",
                                          "--dev-server",
                                          "http://127.0.0.1:9001",
                                          "--dev-server=https://h/api",
                                          "--social-user=2"},
                                         &error);
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(line->server, "http://127.0.0.1:8080/slots-app/api");
    EXPECT_EQ(line->settings, "my.json");
    EXPECT_EQ(line->dataDir, "/tmp/d");
    EXPECT_TRUE(line->headless);
    EXPECT_TRUE(line->fast);
    EXPECT_EQ(line->script, "a.bot");
    EXPECT_EQ(line->screenshotDir, "shots");
    EXPECT_EQ(line->exitAfter, 2.5);
    EXPECT_EQ(line->seed, 42u);
    EXPECT_EQ(line->window, (engine::Vec2{1080, 2340}));
    // The list keeps the order given. The first address had no path and gets the default one,
    // while the second already had /api and stays as it was.
    EXPECT_EQ(line->devServers, (std::vector<std::string>{"http://127.0.0.1:9001/slots-app/api", "https://h/api"}));
    EXPECT_EQ(line->socialUser, "2");
    EXPECT_FALSE(line->help);
}

TEST(CommandLine, AServerAddressWithAPathIsTakenAsItStands) {
    // A lone slash at the end counts as no path, so the default path is added without doubling the
    // slash.
    EXPECT_EQ(CommandLine::ServerAddress("https://slots.example.org/"), "https://slots.example.org/slots-app/api");
    EXPECT_EQ(CommandLine::ServerAddress("http://h:1/other/api"), "http://h:1/other/api");
}

struct BadArguments {
    std::vector<std::string> arguments;
    // A part of the expected message, which names the option and, for a bad value, quotes it.
    const char* reason;
};

class CommandLineRefuses : public ::testing::TestWithParam<BadArguments> {};

TEST_P(CommandLineRefuses, WithAOneLineReason) {
    std::string error;
    EXPECT_FALSE(CommandLine::Parse(GetParam().arguments, &error));
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

// A missing value and an empty one give different reasons: --seed alone "needs a value", while
// --data-dir= has the bad value ''. A switch takes no value, so --fast=yes is unknown as a whole.
// 10x20 has the right form but is still refused, so the window size has bounds too. Addresses need
// an http or https scheme. --replay and --record are each fine alone but exclude each other.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineRefuses,
    ::testing::Values(BadArguments{{"--windowed"}, "unknown option '--windowed'"},
                      BadArguments{{"--seed"}, "--seed needs a value"},
                      BadArguments{{"--seed", "-3"}, "bad value '-3' for --seed"},
                      BadArguments{{"--exit-after", "soon"}, "bad value 'soon' for --exit-after"},
                      BadArguments{{"--exit-after=-1"}, "bad value '-1' for --exit-after"},
                      BadArguments{{"--server", "ftp://host"}, "bad value 'ftp://host' for --server"},
                      BadArguments{{"--dev-server", "127.0.0.1:9001"}, "bad value '127.0.0.1:9001' for --dev-server"},
                      BadArguments{{"--data-dir="}, "bad value '' for --data-dir"},
                      BadArguments{{"--fast=yes"}, "unknown option '--fast=yes'"},
                      BadArguments{{"--window", "1080"}, "bad value '1080' for --window"},
                      BadArguments{{"--window=10x20"}, "bad value '10x20' for --window"},
                      BadArguments{{"--social-user="}, "bad value '' for --social-user"},
                      BadArguments{{"--window=800x600x2"}, "bad value '800x600x2' for --window"},
                      BadArguments{{"--screenshot-at", "0"}, "bad value '0' for --screenshot-at"},
                      BadArguments{{"--replay", "a.gz", "--record", "b.gz"}, "it takes no --record"}));

TEST(CommandLine, ARecordKeepsTheOptionsThatShapeTheRunAndDropsThoseOfTheRecordingRunOnly) {
    std::string error;
    // Thirteen options go in, but only those that change how the game itself runs should come out
    // again.
    const auto line =
        CommandLine::Parse({"--headless", "--fast", "--seed", "7", "--record", "run.gz", "--script", "a.bot",
                            "--exit-after=3", "--data-dir", "/tmp/d", "--screenshot-dir", "s", "--window=1080x2340",
                            "--social-user", "2", "--dev-server", "http://127.0.0.1:9"},
                           &error);
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(line->record, std::filesystem::path("run.gz"));
    // Headless mode, the record file, script, exit time, data folder and screenshot folder are
    // dropped. The others come back in the equals form, even where they were given as two
    // arguments. The server address is written as it was typed, without the added path.
    EXPECT_EQ(line->ReplayArguments(),
              (std::vector<std::string>{"--fast", "--seed=7", "--window=1080x2340", "--social-user=2",
                                        "--dev-server=http://127.0.0.1:9"}));
    // What a record keeps reads back as the same run.
    const auto again = CommandLine::Parse(line->ReplayArguments(), &error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(again->seed, 7u);
    // The second parse adds the default path again, so the address ends up the same as in the
    // recorded run.
    EXPECT_EQ(again->devServers, (std::vector<std::string>{"http://127.0.0.1:9/slots-app/api"}));
}

TEST(CommandLine, AReplayTakesItsFileAndTheFramesToScreenshot) {
    std::string error;
    // --screenshot-at may be repeated in either form. Frame numbers start at 1, since 0 is refused
    // as a bad value.
    const auto line = CommandLine::Parse(
        {"--replay", "player.jsonl.gz", "--headless", "--screenshot-at", "120", "--screenshot-at=900"}, &error);
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(line->replay, std::filesystem::path("player.jsonl.gz"));
    // Each use adds one frame, in the order given, so the later 900 does not replace 120.
    EXPECT_EQ(line->screenshotAt, (std::vector<std::uint64_t>{120, 900}));
}

}  // namespace
