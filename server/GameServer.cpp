/*
 * Owns a running server's lifetime: a single Parts object holds every service, and the server
 * counts as running while _parts is set. Listen builds the parts, binds, starts the HTTP threads
 * and only then keeps them; AwaitMachines waits for the machine catalog, and Start does the two in
 * turn. Stop ends HTTP first and then destroys the rest.
 */
#include "server/GameServer.h"

#include <stdexcept>

#include "server/api/AccessLog.h"
#include "server/api/HttpApi.h"
#include "server/api/ReadinessCheck.h"
#include "server/auth/AccountCreationLimit.h"
#include "server/auth/TokenService.h"
#include "server/core/SystemClock.h"
#include "server/game/KeptAnswers.h"
#include "server/game/PlayerService.h"
#include "server/game/ShopService.h"
#include "server/game/SocialLinkService.h"
#include "server/game/SpinService.h"
#include "server/http/HttpServer.h"
#include "server/math/PendingCatalog.h"
#include "server/storage/Database.h"

namespace slotserver {

namespace {

// The connection limits the settings give, over those the owner chose.
HttpLimits LimitsOf(const ServerSettings& settings, HttpLimits limits) {
    // A setting that is present replaces the owner's limit and an absent one leaves it. The limits
    // came in by value, so the caller's options stay as they were.
    if (settings.maxConnections) limits.maxConnections = *settings.maxConnections;
    if (settings.maxBodyBytesInFlight)
        limits.maxBodyBytesInFlight = static_cast<std::size_t>(*settings.maxBodyBytesInFlight);
    if (settings.stopDrainSeconds) limits.drain = std::chrono::seconds(*settings.stopDrainSeconds);
    if (settings.queuedRequestsPerPlayer)
        limits.queuedPerPlayer = static_cast<std::size_t>(*settings.queuedRequestsPerPlayer);
    return limits;
}

StorageSettings SqliteFile(const std::filesystem::path& file) {
    StorageSettings storage;
    storage.path = file;
    return storage;
}

}  // namespace

// Members are built in the order they are declared, whatever the initialiser list says, and
// destroyed in reverse. Keep that order when adding one: sessions asks db a question, spins takes
// catalog and random, and http comes last because it needs the finished api.
struct GameServer::Parts {
    Parts(const ServerSettings& serverSettings, const ServerOptions& options)
        : settings(serverSettings),
          catalog(options.modelsDir),
          clock(options.clock ? *options.clock : SystemClock::Instance()),
          log(options.logPath),
          db(options.dbPath.empty() ? settings.storage : SqliteFile(options.dbPath)),
          sessions(!db.SharedByProcesses()),
          tokens(db, settings, clock, sessions),
          players(db, settings, clock),
          shop(db, settings, clock),
          social(db, settings, clock, sessions),
          random(options.seed ? math::Random(*options.seed) : math::Random::FromEntropy()),
          spins(db, settings, clock, catalog, random),
          kept(db, clock),
          readiness(db, clock),
          accountCreation(settings.accountsPerAddressPerMinute, clock),
          // A database other processes share is a server reached over a socket,
          // where even a read may wait.
          api(Services{tokens, players, shop, social, spins, kept, accountCreation, readiness}, log, clock,
              db.SharedByProcesses()),
          http(api, LimitsOf(settings, options.http)) {}

    // A copy, so the caller's settings may go once Listen returns.
    const ServerSettings settings;
    // First, so that the machines are made while the rest opens and serves.
    math::PendingCatalog catalog;
    // Only a reference: a clock given in the options must outlive the server.
    const Clock& clock;
    AccessLog log;
    Database db;
    WorkTokenCache sessions;
    TokenService tokens;
    PlayerService players;
    ShopService shop;
    SocialLinkService social;
    math::Random random;
    SpinService spins;
    KeptAnswers kept;
    ReadinessCheck readiness;
    AccountCreationLimit accountCreation;
    HttpApi api;
    HttpServer http;
};

// Constructor and destructor are defined here because the unique_ptr needs the complete Parts,
// which the header only declares.
GameServer::GameServer() = default;

GameServer::~GameServer() { Stop(); }

void GameServer::Start(const ServerSettings& settings, const ServerOptions& options) {
    Listen(settings, options);
    AwaitMachines();
}

void GameServer::Listen(const ServerSettings& settings, const ServerOptions& options) {
    if (_parts) throw std::runtime_error("the server is already running");
    // Held locally until HTTP has started. If a step throws, this pointer destroys what was built
    // and _parts stays null, so Listen can be tried again.
    auto parts = std::make_unique<Parts>(settings, options);
    _port = parts->http.Bind(options.bindAddress, options.port);
    _bindAddress = options.bindAddress;
    parts->http.Start();
    _parts = std::move(parts);
}

void GameServer::AwaitMachines() {
    if (!_parts) throw std::runtime_error("the server is not running");
    try {
        // Get throws when a model could not be loaded; the server is then stopped before the same
        // exception goes on to the caller.
        _parts->catalog.Get();
    } catch (...) {
        Stop();
        _port = 0;  // nothing serves, as when Listen itself fails
        throw;
    }
}

int GameServer::Port() const { return _port; }

const std::string& GameServer::BindAddress() const { return _bindAddress; }

void GameServer::Stop() {
    if (!_parts) return;
    // Request threads use the services, so they must end before reset destroys them.
    _parts->http.Stop();
    _parts.reset();
}

}  // namespace slotserver
