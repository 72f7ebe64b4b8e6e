#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "server/GameServer.h"

namespace slotserver {

// `slots-server [--settings FILE] [--bind ADDR] [--port N] [--db FILE]
// [--models DIR] [--seed N] [--log FILE] [--help]`.
struct ServerCommandLine {
    // None: config/server.json and assets/models of the folder the server
    // ships with (ServerPaths::FindRoot).
    std::optional<std::filesystem::path> settingsPath;
    std::optional<std::filesystem::path> modelsDir;
    bool help = false;
    // No --db leaves the database to the settings' storage (a SQLite file
    // there without a path: ServerPaths::DefaultDatabase()).
    ServerOptions options;

    static const char* Usage();
    // Throws std::invalid_argument with a one-line reason.
    static ServerCommandLine Parse(const std::vector<std::string>& args);
};

}  // namespace slotserver
