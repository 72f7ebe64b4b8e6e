#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vec2.h"

// The client's command line:
//   slots [--server URL] [--dev-server URL]... [--settings FILE] [--data-dir DIR] [--headless] [--fast]
//         [--script FILE] [--screenshot-dir DIR] [--exit-after SECONDS] [--seed N]
//         [--window WIDTHxHEIGHT] [--push TITLE|BODY] [--development on|off]
//         [--social-user N|ID] [--record FILE]
//   slots --replay FILE [--headless] [--screenshot-dir DIR] [--screenshot-at FRAME]...
//   slots --help
// Values follow their option as the next argument or after '='.
struct CommandLine {
    std::optional<std::string> server;  // overrides the settings' serverUrl
    // More addresses for the server switcher, after the settings' devServers.
    std::vector<std::string> devServers;
    std::optional<std::filesystem::path> settings;
    std::optional<std::filesystem::path> dataDir;
    bool headless = false;
    bool fast = false;
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> screenshotDir;
    std::optional<double> exitAfter;  // seconds of the game clock
    std::optional<std::uint64_t> seed;
    // The window's size, and the off-screen frame's when headless.
    std::optional<engine::Vec2> window;
    // A push notification the game is started from, "TITLE|BODY".
    std::optional<std::string> push;
    // Development tools (the server switcher) on or off, whatever the build says.
    std::optional<bool> development;
    // The local social network's test user who logs in, instead of the settings' socialUser.
    std::optional<std::string> socialUser;
    // Writes the session into FILE as it runs (a session record).
    std::optional<std::filesystem::path> record;
    // Plays the session record FILE back instead of a new session.
    std::optional<std::filesystem::path> replay;
    // Frames of a replay to screenshot into --screenshot-dir.
    std::vector<std::uint64_t> screenshotAt;
    bool help = false;
    // The options as given, each with its value ("--seed=7") or alone ("--fast").
    std::vector<std::string> given;

    // None, with a one-line reason, for an unknown option or a bad value.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& arguments, std::string* error);
    static std::string Usage();
    // What a session record keeps to run the session again: the options as
    // given, less those only the recording run needed (--record, --script,
    // --exit-after, --screenshot-dir, --data-dir, --headless).
    std::vector<std::string> ReplayArguments() const;

    // The server address of --server: a bare origin ("http://host:8080") gets
    // the API path; anything else is taken as it stands.
    static std::string ServerAddress(const std::string& url);
};
