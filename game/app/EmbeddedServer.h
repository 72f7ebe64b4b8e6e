#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <future>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "server/GameServer.h"

// The reference game server started inside the client on loopback, with its
// database in the data folder. It takes the port it had the last time in the
// same data folder when that port is free, else any free port; the session
// keeps its token pair under a name of its own rather than the address, so a
// returning player stays the same player on any port.
class EmbeddedServer {
public:
    static constexpr const char* DATABASE = "server.db";
    static constexpr const char* ACCESS_LOG = "server.log";
    static constexpr const char* PORT_FILE = "embedded-server.port";

    struct Files {
        std::filesystem::path settings;  // config/server.json
        std::filesystem::path models;  // assets/models
        std::filesystem::path dataFolder;  // database, access log, the port of the last run
    };

    EmbeddedServer() = default;
    ~EmbeddedServer();
    EmbeddedServer(const EmbeddedServer&) = delete;
    EmbeddedServer& operator=(const EmbeddedServer&) = delete;

    // False, with a one-line reason, when it cannot serve.
    bool Start(const Files& files, std::optional<std::uint64_t> seed, std::string* error);
    // Start on a thread of its own: opening the database and making the
    // machines take longer than the client needs for its first frames.
    void StartInBackground(Files files, std::optional<std::uint64_t> seed);
    // How the background start stands: true once the server takes requests
    // (its machines may still be in the making: what needs them waits), false
    // with the reason when it cannot serve, none while it cannot listen yet.
    // `wait` waits for the whole start, the machines included. The machines
    // can fail after the server listens: ask again, false stays false.
    std::optional<bool> BackgroundStart(bool wait, std::string* error);
    void Stop();
    bool IsRunning() const { return _running; }
    // The client's base address of this server, "/slots-app/api" included.
    std::string BaseUrl() const;
    // Runs one operator command (`slotserver admin` without --db) against
    // this server's database; what it prints goes to `out`. False with the
    // command's reason when it fails.
    bool Admin(const std::vector<std::string>& args, std::ostream& out, std::string* reason) const;

private:
    // The two halves of Start; each false with a one-line reason.
    bool Listen(const Files& files, std::optional<std::uint64_t> seed, std::string* error);
    bool AwaitMachines(std::string* error);
    void Listening();
    template <typename Future>
    static bool IsReady(const Future& future) {
        return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    // Creates the file 0600 when missing, else takes others' access away.
    static bool MakePrivate(const std::filesystem::path& file, std::string* error);
    static std::optional<int> LastPort(const std::filesystem::path& dataFolder);
    static void KeepPort(const std::filesystem::path& dataFolder, int port);

    slotserver::GameServer _server;
    std::filesystem::path _database;
    std::atomic<bool> _running = false;
    std::string _baseUrl;  // set before the background start says it listens
    std::shared_future<std::string> _listening;  // the background start's failure to listen; empty once it listens
    std::future<std::string> _starting;  // the background start's failure; empty once serving with its machines
    std::string _failure;  // how the background start ended
};
