#include "server/GameServer.h"

#include <atomic>
#include <chrono>
#include <stdexcept>

#include <httplib.h>

#include "server/api/AccessLog.h"
#include "server/api/HttpApi.h"
#include "server/auth/TokenService.h"
#include "server/core/SystemClock.h"
#include "server/game/PlayerService.h"
#include "server/game/ShopService.h"
#include "server/game/SocialLinkService.h"
#include "server/game/SpinService.h"
#include "server/math/MachineCatalog.h"
#include "server/storage/Database.h"

namespace slotserver {

namespace {

// Every keep-alive connection holds a worker while it is open, so there are
// enough for a hundred concurrent players.
constexpr std::size_t WORKER_THREADS = 128;
constexpr std::size_t KEEP_ALIVE_REQUESTS = 100000;

StorageSettings SqliteFile(const std::filesystem::path& file) {
    StorageSettings storage;
    storage.path = file;
    return storage;
}

}  // namespace

struct GameServer::Parts {
    Parts(const ServerSettings& serverSettings, const ServerOptions& options)
        : settings(serverSettings),
          clock(options.clock ? *options.clock : SystemClock::Instance()),
          log(options.logPath),
          db(options.dbPath.empty() ? settings.storage : SqliteFile(options.dbPath)),
          sessions(!db.SharedByProcesses()),
          tokens(db, settings, clock, sessions),
          players(db, settings, clock),
          shop(db, settings, clock),
          social(db, settings, clock, sessions),
          catalog(math::MachineCatalog::Load(options.modelsDir)),
          random(options.seed ? math::Random(*options.seed) : math::Random::FromEntropy()),
          spins(db, settings, clock, catalog, random),
          api(Services{tokens, players, shop, social, spins}, log, clock) {}

    const ServerSettings settings;
    const Clock& clock;
    AccessLog log;
    Database db;
    WorkTokenCache sessions;
    TokenService tokens;
    PlayerService players;
    ShopService shop;
    SocialLinkService social;
    math::MachineCatalog catalog;
    math::Random random;
    SpinService spins;
    HttpApi api;
    httplib::Server http;
    std::atomic<bool> listenEnded = false;
};

GameServer::GameServer() = default;

GameServer::~GameServer() { Stop(); }

void GameServer::Start(const ServerSettings& settings, const ServerOptions& options) {
    if (_parts) throw std::runtime_error("the server is already running");
    auto parts = std::make_unique<Parts>(settings, options);
    parts->http.new_task_queue = [] { return new httplib::ThreadPool(WORKER_THREADS); };
    parts->http.set_keep_alive_max_count(KEEP_ALIVE_REQUESTS);
    parts->http.set_tcp_nodelay(true);  // answers are small: send them now, not after a delayed ACK
    parts->api.Register(parts->http);

    int port = options.port;
    if (port == 0) {
        port = parts->http.bind_to_any_port(options.bindAddress);
        if (port <= 0) throw std::runtime_error("cannot bind to " + options.bindAddress);
    } else if (!parts->http.bind_to_port(options.bindAddress, port)) {
        throw std::runtime_error("cannot bind to " + options.bindAddress + ":" + std::to_string(port));
    }
    _port = port;
    _bindAddress = options.bindAddress;
    _parts = std::move(parts);
    _thread = std::thread([parts = _parts.get()] {
        parts->http.listen_after_bind();
        parts->listenEnded = true;
    });
    // A stop before the accept loop runs would not reach it: wait for the loop.
    while (!_parts->http.is_running() && !_parts->listenEnded) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

int GameServer::Port() const { return _port; }

const std::string& GameServer::BindAddress() const { return _bindAddress; }

void GameServer::Stop() {
    if (!_parts) return;
    _parts->http.stop();
    if (_thread.joinable()) _thread.join();
    _parts.reset();
}

}  // namespace slotserver
