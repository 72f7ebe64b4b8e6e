#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "game/app/Settings.h"

namespace engine {
class Engine;
}
class PlatformTap;

// Makes an engine into the game: configures the session, the terms links,
// analytics and the wiring between services, registers the scenes and asks
// for "StartScene". The program, the integration tests and the start-up
// benchmark all start the game this way. The data folder must be chosen first.
class GameBoot {
public:
    struct Options {
        Settings settings;
        std::string serverUrl;  // the address in use, "/slots-app/api" included; empty
                                // while a server starts (ServerInfo::SetAddress gives it)
        std::filesystem::path assetsDir;  // holds lang/
        std::optional<std::uint64_t> seed;
        // Hears the store's and the ad network's answers (a session record); none: nothing does.
        PlatformTap* platformTap = nullptr;
    };

    static void Start(engine::Engine& engine, const Options& options);
    // Forgets the singletons of a run, for a next run in the same process.
    static void Reset();
};
