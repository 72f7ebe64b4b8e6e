#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "server/core/Clock.h"
#include "server/http/HttpLimits.h"

namespace slotserver {

// Where and how a game server runs; the settings say what it offers.
struct ServerOptions {
    std::filesystem::path dbPath;  // a SQLite file instead of the settings' storage; empty: the settings
    std::filesystem::path modelsDir = "assets/models";
    std::string bindAddress = "127.0.0.1";
    int port = 0;  // 0: any free port (see Port())
    std::optional<uint64_t> seed;  // reproducible spins; none: seeded from the OS
    std::filesystem::path logPath;  // empty: the access log goes to stderr
    const Clock* clock = nullptr;  // none: the system clock
    HttpLimits http;
};

}  // namespace slotserver
