#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "server/core/Clock.h"
#include "server/core/ServerSettings.h"

namespace slotserver {

struct ServerOptions {
    std::filesystem::path dbPath = "slots-server.db";
    std::filesystem::path modelsDir = "assets/models";
    std::string bindAddress = "127.0.0.1";
    int port = 0;                      // 0: any free port (see Port())
    std::optional<uint64_t> seed;      // reproducible spins; none: seeded from the OS
    std::filesystem::path logPath;     // empty: the access log goes to stderr
    const Clock* clock = nullptr;      // none: the system clock
};

// The whole game server as a library: the command line runs one, the client
// embeds one, tests start one in-process. It serves on a background thread
// from Start until Stop (or destruction).
class GameServer {
public:
    GameServer();
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Opens the database, loads the machine models, binds and starts serving.
    // Throws std::runtime_error naming what failed; nothing runs then.
    void Start(const ServerSettings& settings, const ServerOptions& options);
    int Port() const;
    const std::string& BindAddress() const;
    void Stop();

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
    std::thread _thread;
    int _port = 0;
    std::string _bindAddress;
};

}  // namespace slotserver
