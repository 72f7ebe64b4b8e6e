#pragma once

#include <memory>
#include <string>

#include "server/ServerOptions.h"
#include "server/core/ServerSettings.h"

namespace slotserver {

// The whole game server as a library: the command line runs one, the client
// embeds one, tests start one in-process. It serves on threads of its own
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
    // Start in two halves, for an owner that wants the port early. Listen
    // opens the database, binds and serves while the machines are made on a
    // thread of their own; a request that needs a machine waits for them.
    // It throws like Start for what it does itself.
    void Listen(const ServerSettings& settings, const ServerOptions& options);
    // Waits until the machines are made. A model that cannot be loaded stops
    // the server and is thrown (std::runtime_error naming its file).
    void AwaitMachines();
    int Port() const;
    const std::string& BindAddress() const;
    void Stop();

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
    int _port = 0;
    std::string _bindAddress;
};

}  // namespace slotserver
