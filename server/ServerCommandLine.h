#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "server/GameServer.h"

namespace slotserver {

// `slots-server [--settings FILE] [--bind ADDR] [--port N] [--db FILE]
// [--models DIR] [--seed N] [--log FILE]`.
struct ServerCommandLine {
    std::filesystem::path settingsPath = "config/server.json";
    ServerOptions options;

    // Throws std::invalid_argument with a one-line reason.
    static ServerCommandLine Parse(const std::vector<std::string>& args);
};

}  // namespace slotserver
