// Spins per second over HTTP with 64 concurrent keep-alive players, every spin
// committed with synchronous FULL before it is answered, against the bare
// SQLite commit rate of one small update per transaction on the same disk.
// The goals: a ratio >= 3 (the writing thread commits the spins waiting
// together) and a 99th percentile spin latency <= 10 ms.
// Then the same players over separate slots-server processes: one on SQLite,
// and one, two and four over one PostgreSQL database (a throwaway cluster
// unless SLOTS_TEST_POSTGRES names one).
// Then what hostile or merely many clients cost the others: one account
// spun from 1 000 connections against another player's latency, a new client's
// /isalive and the players' spin rate while 2 000 idle and 200 slow-loris
// connections are held open, 1 000 keep-alive players' latency, and the
// resident memory while clients flood headers and bodies.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <numeric>
#include <thread>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "server/GameServer.h"
#include "server/auth/Crypto.h"
#include "server/core/SystemClock.h"
#include "server/game/NewAccount.h"
#include "server/game/SpinService.h"
#include "server/storage/Accounts.h"
#include "server/storage/Database.h"
#include "tests/integration/server/ServerProcess.h"
#include "tests/support/OpenFileLimit.h"
#include "tests/support/PostgresCluster.h"
#include "tests/support/RawConnection.h"
#include "tests/support/ServerTestSettings.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr int PLAYERS = 64;
// The disk's commit rate wanders with whatever else the machine writes, so
// each figure is the median of runs interleaved at random with the others'.
constexpr int REPETITIONS = 5;
// Fixed counts of about a second each: a repetition whose time the library had
// to estimate again would get another count, and it refuses to aggregate those.
constexpr int BARE_COMMITS = 8000;
constexpr int DIRECT_SPINS = 3000;
constexpr int SPINS_PER_PLAYER = 300;
constexpr time_t CLIENT_TIMEOUT_SECONDS = 60;  // rides out a stall of the shared disk
constexpr int CONNECT_ATTEMPTS = 3;

constexpr double RATIO_GOAL = 3.0;
constexpr double P99_GOAL_MS = 10.0;

// Every HTTP spin's latency of every repetition, for the percentile.
class Latencies {
public:
    void Add(const std::vector<double>& millis) {
        std::lock_guard lock(_mutex);
        _millis.insert(_millis.end(), millis.begin(), millis.end());
    }
    double Percentile(double share) {
        std::lock_guard lock(_mutex);
        if (_millis.empty()) return 0;
        const auto rank = static_cast<std::size_t>(share * static_cast<double>(_millis.size() - 1));
        std::nth_element(_millis.begin(), _millis.begin() + static_cast<std::ptrdiff_t>(rank), _millis.end());
        return _millis[rank];
    }
    static Latencies& OfSpins() {
        static Latencies latencies;
        return latencies;
    }

private:
    std::mutex _mutex;
    std::vector<double> _millis;
};

testsupport::TempFolder& BenchDir() {
    static testsupport::TempFolder dir;
    return dir;
}

void BareCommits(benchmark::State& state) {
    const std::string path = BenchDir().File("bare.db").string();
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                 "CREATE TABLE IF NOT EXISTS counter(id INTEGER PRIMARY KEY, value INTEGER);"
                 "INSERT OR IGNORE INTO counter VALUES(1, 0);",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* update = nullptr;
    sqlite3_prepare_v2(db, "UPDATE counter SET value = value + 1 WHERE id = 1", -1, &update, nullptr);
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_step(update);
        sqlite3_reset(update);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(update);
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BareCommits)->UseRealTime()->Iterations(BARE_COMMITS)->Repetitions(REPETITIONS)->ReportAggregatesOnly(true);

// One spin transaction after another, without HTTP: what the database lock is
// held for per spin.
void DirectSpins(benchmark::State& state) {
    const slotserver::ServerSettings settings = testsupport::ShippedServerSettings();
    slotserver::Database db(BenchDir().File("direct.db"));
    const slotserver::math::PendingCatalog catalog(testsupport::SourceDir() / "assets" / "models");
    slotserver::math::Random random(1);
    slotserver::SpinService spins(db, settings, slotserver::SystemClock::Instance(), catalog, random);
    // A fresh account every 500 spins, long before its starting coins run out.
    const auto newAccount = [&] {
        return db.Write([&] { return slotserver::Accounts(db).Create(slotserver::NewAccount(settings, 0)); });
    };
    int64_t account = newAccount();
    int64_t spun = 0;
    for (auto _ : state) {
        if (++spun % 500 == 0) {
            state.PauseTiming();
            account = newAccount();
            state.ResumeTiming();
        }
        spins.Spin(account, 0, 100);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(DirectSpins)->UseRealTime()->Iterations(DIRECT_SPINS)->Repetitions(REPETITIONS)->ReportAggregatesOnly(true);

class BenchServer {
public:
    BenchServer() : _settings(testsupport::ShippedServerSettings()) {
        // New players may play every machine, so that they can be spread over all of them.
        for (slotserver::MachineEntry& machine : _settings.machines) machine.requiredLevel = 1;
        slotserver::ServerOptions options;
        options.dbPath = BenchDir().File("server.db");
        options.modelsDir = testsupport::SourceDir() / "assets" / "models";
        options.seed = 1;
        options.logPath = BenchDir().File("access.log");
        _server.Start(_settings, options);
    }

    std::unique_ptr<httplib::Client> NewPlayer(std::string& bearer) { return NewPlayerOn(_server.Port(), bearer); }

    // The spin request of `bearer` on the first machine at the lowest bet.
    static std::string SpinRequest(const std::string& bearer) {
        const std::string body = "{\"bet\": \"100\", \"slotId\": \"0\"}";
        return "POST /slots-app/api/spin HTTP/1.1\r\nHost: bench\r\nApi-Version: 2\r\nAuthorization: " + bearer +
            "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    }

    // A new player of the server on `port`, holding its own keep-alive
    // connection. Its starting coins cover a thousand spins at the lowest
    // bet, more than SPINS_PER_PLAYER.
    static std::unique_ptr<httplib::Client> NewPlayerOn(int port, std::string& bearer) {
        static const slotserver::ServerSettings settings = testsupport::ShippedServerSettings();
        auto client = std::make_unique<httplib::Client>("127.0.0.1", port);
        client->set_keep_alive(true);
        client->set_tcp_nodelay(true);
        client->set_read_timeout(CLIENT_TIMEOUT_SECONDS);
        const httplib::Headers basic = {{"Authorization", "Basic " + settings.clientCredentials}, {"Api-Version", "2"}};
        // Many players connect at once and the packaged cpp-httplib listens
        // with a backlog of five: now and then a connection of the burst is
        // lost before its first answer, and the player connects again.
        const auto fetchTokens = [&] {
            return client->Post("/slots-app/api/auth/tokens", basic, std::string(1, '\0'), "application/json");
        };
        httplib::Result answer = fetchTokens();
        for (int attempt = 1; attempt < CONNECT_ATTEMPTS && !answer; ++attempt) answer = fetchTokens();
        if (!answer || answer->status != 200) return nullptr;
        const auto pair = nlohmann::json::parse(*slotserver::crypto::Base64Decode(answer->body));
        bearer = "Bearer " + slotserver::crypto::Base64Encode(pair["workToken"].dump());
        return client;
    }

    static BenchServer& Instance() {
        static BenchServer server;
        return server;
    }

    int Port() const { return _server.Port(); }
    // The machine the player of `thread` plays when the players take every machine in turn.
    int MachineFor(int thread) const {
        return _settings.machines[static_cast<std::size_t>(thread) % _settings.machines.size()].id;
    }

private:
    slotserver::ServerSettings _settings;
    slotserver::GameServer _server;
};

// One player spinning on machine `slotId` for the whole run on its own
// keep-alive connection, each spin with an Idempotency-Key of its own when
// `keyed`, as the game sends them; the milliseconds each spin took.
std::vector<double> SpinAsPlayer(benchmark::State& state, int port, int slotId = 0, bool keyed = false) {
    std::string bearer;
    auto client = BenchServer::NewPlayerOn(port, bearer);
    if (!client) {
        state.SkipWithError("no player");
        return {};
    }
    httplib::Headers headers = {{"Authorization", bearer}, {"Accept", "application/json"}, {"Api-Version", "2"}};
    const std::string body = "{\n  \"bet\": \"100\",\n  \"slotId\": \"" + std::to_string(slotId) + "\"\n}";
    std::vector<double> millis;
    millis.reserve(SPINS_PER_PLAYER);
    int press = 0;
    for (auto _ : state) {
        if (keyed) {
            headers.erase("Idempotency-Key");
            headers.emplace("Idempotency-Key", "press-" + std::to_string(++press));
        }
        const auto start = std::chrono::steady_clock::now();
        const auto answer = client->Post("/slots-app/api/spin", headers, body, "application/json");
        millis.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (!answer || answer->status != 200) {
            state.SkipWithError("a spin failed");
            break;
        }
        if (answer->body.find("SHORT_MONEY") != std::string::npos) {
            state.SkipWithError("a player ran out of coins: the rate would count spins never committed");
            break;
        }
    }
    return millis;
}

void HttpSpins(benchmark::State& state) {
    Latencies::OfSpins().Add(SpinAsPlayer(state, BenchServer::Instance().Port()));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(HttpSpins)
    ->Threads(PLAYERS)
    ->UseRealTime()
    ->Iterations(SPINS_PER_PLAYER)
    ->Repetitions(REPETITIONS)
    ->ReportAggregatesOnly(true);

// HttpSpins with the Idempotency-Key the game sends: the key's row is
// written in each spin's transaction.
void HttpKeyedSpins(benchmark::State& state) {
    SpinAsPlayer(state, BenchServer::Instance().Port(), 0, true);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(HttpKeyedSpins)
    ->Threads(PLAYERS)
    ->UseRealTime()
    ->Iterations(SPINS_PER_PLAYER)
    ->Repetitions(REPETITIONS)
    ->ReportAggregatesOnly(true);

// The same players each on a machine of its own, the five in turn; the goal
// is a rate within 10 % of HttpSpins, where every player plays the first.
void HttpSpinsAllMachines(benchmark::State& state) {
    SpinAsPlayer(state, BenchServer::Instance().Port(), BenchServer::Instance().MachineFor(state.thread_index()));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(HttpSpinsAllMachines)
    ->Threads(PLAYERS)
    ->UseRealTime()
    ->Iterations(SPINS_PER_PLAYER)
    ->Repetitions(REPETITIONS)
    ->ReportAggregatesOnly(true);

// The PostgreSQL cluster of the process benchmarks: the one the environment
// names, or one of its own, started on first use and removed at exit.
class BenchCluster {
public:
    BenchCluster() {
        if (auto named = testsupport::PostgresCluster::FromEnvironment()) {
            _cluster = named;
            return;
        }
        char folder[] = "/tmp/slots-bench-postgres.XXXXXX";
        if (!mkdtemp(folder)) return;
        _folder = folder;
        std::FILE* started = popen((Script() + " start " + _folder).c_str(), "r");
        char url[512] = {};
        const bool read = started && std::fgets(url, sizeof url, started);
        if (started) pclose(started);
        if (!read) return;
        std::string line = url;
        while (!line.empty() && line.back() == '\n') line.pop_back();
        _cluster.emplace(line);
    }
    ~BenchCluster() {
        if (!_folder.empty()) std::system((Script() + " stop " + _folder).c_str());
    }

    const std::optional<testsupport::PostgresCluster>& Cluster() const { return _cluster; }

private:
    static std::string Script() { return (testsupport::SourceDir() / "scripts" / "postgres-cluster").string(); }

    std::string _folder;
    std::optional<testsupport::PostgresCluster> _cluster;
};

// slots-server processes over one database, for the players of one process benchmark.
class ProcessFarm {
public:
    ProcessFarm(bool postgres, int processes, const BenchCluster& cluster) {
        const std::string name = std::string(postgres ? "postgres" : "sqlite") + std::to_string(processes);
        _storage.path = BenchDir().File(name + ".db");
        if (postgres) {
            if (!cluster.Cluster()) return;
            _storage.kind = slotserver::StorageSettings::Kind::Postgres;
            cluster.Cluster()->Execute("DROP DATABASE IF EXISTS bench_" + name + " WITH (FORCE)");
            if (!cluster.Cluster()->Execute("CREATE DATABASE bench_" + name).empty()) return;
            _storage.url = cluster.Cluster()->UrlOf("bench_" + name);
        }
        for (int i = 0; i < processes; ++i) {
            _servers.push_back(
                std::make_unique<testsupport::ServerProcess>(_storage, BenchDir(), name + "-" + std::to_string(i)));
        }
    }

    const slotserver::StorageSettings& Storage() const { return _storage; }

    // The port of the process the player of `thread` talks to; 0 when it did not start.
    int PortFor(int thread) const {
        if (_servers.empty()) return 0;
        return _servers[static_cast<std::size_t>(thread) % _servers.size()]->Port();
    }

private:
    slotserver::StorageSettings _storage;
    std::vector<std::unique_ptr<testsupport::ServerProcess>> _servers;
};

// Every farm of the run, started on first use; the cluster outlives them.
class ProcessFarms {
public:
    static const ProcessFarm& For(bool postgres, int processes) {
        static ProcessFarms farms;
        std::lock_guard lock(farms._mutex);
        std::unique_ptr<ProcessFarm>& farm = farms._farms[{postgres, processes}];
        if (!farm) farm = std::make_unique<ProcessFarm>(postgres, processes, farms._cluster);
        return *farm;
    }

private:
    std::mutex _mutex;
    BenchCluster _cluster;
    std::map<std::pair<bool, int>, std::unique_ptr<ProcessFarm>> _farms;
};

// The players, spread evenly over range(1) server processes on SQLite
// (range(0) = 0) or PostgreSQL (1).
void ProcessSpins(benchmark::State& state) {
    const int port =
        ProcessFarms::For(state.range(0) == 1, static_cast<int>(state.range(1))).PortFor(state.thread_index());
    if (port <= 0) {
        state.SkipWithError("the server processes did not start");
        return;
    }
    SpinAsPlayer(state, port);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ProcessSpins)
    ->ArgNames({"postgres", "processes"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({1, 2})
    ->Args({1, 4})
    ->Threads(PLAYERS)
    ->UseRealTime()
    ->Iterations(SPINS_PER_PLAYER)
    ->Repetitions(REPETITIONS)
    ->ReportAggregatesOnly(true);

// Connections that other clients hold open while a benchmark runs: idle ones
// that never send a byte, and slow-loris ones that send one header byte a
// second and never finish. A connection the server cuts is opened again at
// once, as an attacker would, so the count stays held.
class HeldConnections {
public:
    static constexpr int IDLE = 2000;
    static constexpr int SLOW = 200;

    explicit HeldConnections(int port) : _port(port) {
        for (int i = 0; i < IDLE; ++i) _idle.push_back(std::make_unique<testsupport::RawConnection>(port));
        for (int i = 0; i < SLOW; ++i) _slow.push_back(OpenSlow());
        _feeder = std::thread([this] { Feed(); });
    }
    ~HeldConnections() {
        _stop = true;
        _feeder.join();
    }

private:
    std::unique_ptr<testsupport::RawConnection> OpenSlow() const {
        auto connection = std::make_unique<testsupport::RawConnection>(_port);
        connection->Send("POST /slots-app/api/spin HTTP/1.1\r\nHost: bench\r\nX-Slow: ");
        return connection;
    }

    void Feed() {
        while (!_stop) {
            for (auto& connection : _slow) {
                if (connection->Readable(std::chrono::milliseconds(0)) || !connection->Send("a")) {
                    connection = OpenSlow();
                }
            }
            for (auto& connection : _idle) {
                if (connection->Readable(std::chrono::milliseconds(0))) {
                    connection = std::make_unique<testsupport::RawConnection>(_port);
                }
            }
            for (int tick = 0; tick < 10 && !_stop; ++tick) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }

    const int _port;
    std::vector<std::unique_ptr<testsupport::RawConnection>> _idle;
    std::vector<std::unique_ptr<testsupport::RawConnection>> _slow;
    std::atomic<bool> _stop = false;
    std::thread _feeder;
};

double Milliseconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// The value below which `share` of the samples lie.
double Percentile(std::vector<double> samples, double share) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    return samples[std::min(samples.size() - 1, static_cast<std::size_t>(share * static_cast<double>(samples.size())))];
}

// A brand-new client's /isalive, connection and all, with the held
// connections open. The goal is at most 50 ms.
void IsAliveWithHeldConnections(benchmark::State& state) {
    const int port = BenchServer::Instance().Port();
    HeldConnections held(port);
    std::vector<double> latencies;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        httplib::Client client("127.0.0.1", port);
        client.set_connection_timeout(CLIENT_TIMEOUT_SECONDS);
        client.set_read_timeout(CLIENT_TIMEOUT_SECONDS);
        const auto answer = client.Get("/isalive");
        latencies.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
        if (!answer || answer->status != 200) {
            state.SkipWithError("isalive failed");
            break;
        }
    }
    state.counters["p99_ms"] = Percentile(latencies, 0.99);
    state.counters["max_ms"] = Percentile(latencies, 1.0);
}
BENCHMARK(IsAliveWithHeldConnections)
    ->UseRealTime()
    ->Iterations(200)
    ->Repetitions(REPETITIONS)
    ->ReportAggregatesOnly(true);

// The players' spins while the held connections are open; the goal is a
// rate within 10 % of HttpSpins.
std::unique_ptr<HeldConnections> heldDuringSpins;

void HttpSpinsWithHeldConnections(benchmark::State& state) {
    if (state.thread_index() == 0) heldDuringSpins = std::make_unique<HeldConnections>(BenchServer::Instance().Port());
    SpinAsPlayer(state, BenchServer::Instance().Port());
    state.SetItemsProcessed(state.iterations());
    if (state.thread_index() == 0) heldDuringSpins.reset();
}
BENCHMARK(HttpSpinsWithHeldConnections)
    ->Threads(PLAYERS)
    ->UseRealTime()
    ->Iterations(SPINS_PER_PLAYER)
    ->Repetitions(REPETITIONS)
    ->ReportAggregatesOnly(true);

// Whether `answer` holds a whole response: its headers and Content-Length bytes.
bool IsWhole(const std::string& answer) {
    const std::size_t headersEnd = answer.find("\r\n\r\n");
    if (headersEnd == std::string::npos) return false;
    const std::size_t length = answer.find("Content-Length: ");
    if (length == std::string::npos || length > headersEnd) return true;
    return answer.size() >= headersEnd + 4 + std::stoul(answer.substr(length + 16));
}

// Players on keep-alive connections, each asking for its record and then
// thinking for 50 ms. A few threads drive them all through poll(), so the
// figures are the server's and not those of a thousand client threads
// fighting for the machine. The goal for 1 000 players is a p99 of at most
// 20 ms.
class PlayerSwarm {
public:
    static constexpr auto THINK = std::chrono::milliseconds(50);

    PlayerSwarm(int port, const std::vector<std::string>& bearers) {
        for (const std::string& bearer : bearers) {
            Player player;
            player.connection = std::make_unique<testsupport::RawConnection>(port);
            player.request =
                "GET /slots-app/api/player HTTP/1.1\r\nHost: bench\r\nApi-Version: 2\r\nAuthorization: " + bearer +
                "\r\n\r\n";
            _players.push_back(std::move(player));
        }
    }

    // Plays until `end`; answers every request's latency in milliseconds.
    std::vector<double> Play(std::chrono::steady_clock::time_point end, int& failures) {
        std::vector<double> latencies;
        const auto now = std::chrono::steady_clock::now();
        for (std::size_t i = 0; i < _players.size(); ++i) {  // arriving over one think time
            _players[i].due = now + THINK * static_cast<int>(i) / static_cast<int>(_players.size());
        }
        std::vector<pollfd> waiting;
        std::vector<Player*> waitingPlayers;
        while (std::chrono::steady_clock::now() < end) {
            const auto tick = std::chrono::steady_clock::now();
            waiting.clear();
            waitingPlayers.clear();
            for (Player& player : _players) {
                if (!player.inFlight && player.due <= tick) {
                    if (!player.connection->Send(player.request)) ++failures;
                    player.inFlight = true;
                    player.sent = tick;
                    player.answer.clear();
                }
                if (player.inFlight) {
                    waiting.push_back({player.connection->Descriptor(), POLLIN, 0});
                    waitingPlayers.push_back(&player);
                }
            }
            ::poll(waiting.data(), waiting.size(), 1);
            for (std::size_t i = 0; i < waiting.size(); ++i) {
                if (!(waiting[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
                Player& player = *waitingPlayers[i];
                if (!player.connection->ReadAvailable(player.answer)) {
                    ++failures;
                    player.inFlight = false;
                    player.due = end;
                    continue;
                }
                if (!IsWhole(player.answer)) continue;
                const auto done = std::chrono::steady_clock::now();
                if (testsupport::RawConnection::StatusOf(player.answer) != 200) ++failures;
                latencies.push_back(Milliseconds(done - player.sent));
                player.inFlight = false;
                player.due = done + THINK;
            }
        }
        // A request still unanswered has waited at least this long.
        for (const Player& player : _players) {
            if (player.inFlight) latencies.push_back(Milliseconds(end - player.sent));
        }
        return latencies;
    }

private:
    struct Player {
        std::unique_ptr<testsupport::RawConnection> connection;
        std::string request;
        std::string answer;
        bool inFlight = false;
        std::chrono::steady_clock::time_point due;
        std::chrono::steady_clock::time_point sent;
    };

    std::vector<Player> _players;
};

void KeepAlivePlayers(benchmark::State& state) {
    constexpr int DRIVING_THREADS = 4;
    constexpr auto PLAYING = std::chrono::seconds(5);
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<std::vector<std::string>> bearers(DRIVING_THREADS);
    for (std::size_t i = 0; i < count; ++i) {
        std::string bearer;
        if (!BenchServer::Instance().NewPlayer(bearer)) {
            state.SkipWithError("no player");
            return;
        }
        bearers[i % DRIVING_THREADS].push_back(bearer);
    }
    std::vector<std::unique_ptr<PlayerSwarm>> swarms;
    for (const auto& group : bearers)
        swarms.push_back(std::make_unique<PlayerSwarm>(BenchServer::Instance().Port(), group));
    std::vector<std::vector<double>> latencies(DRIVING_THREADS);
    std::vector<int> failures(DRIVING_THREADS, 0);
    for (auto _ : state) {
        const auto end = std::chrono::steady_clock::now() + PLAYING;
        std::vector<std::thread> drivers;
        for (std::size_t i = 0; i < DRIVING_THREADS; ++i) {
            drivers.emplace_back([&, i] { latencies[i] = swarms[i]->Play(end, failures[i]); });
        }
        for (std::thread& driver : drivers) driver.join();
    }
    std::vector<double> all;
    for (const auto& group : latencies) all.insert(all.end(), group.begin(), group.end());
    state.counters["requests"] = static_cast<double>(all.size());
    state.counters["failures"] = std::accumulate(failures.begin(), failures.end(), 0);
    state.counters["p50_ms"] = Percentile(all, 0.50);
    state.counters["p99_ms"] = Percentile(all, 0.99);
    state.counters["max_ms"] = Percentile(all, 1.0);
}
BENCHMARK(KeepAlivePlayers)->Arg(1000)->UseRealTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// Connections that all spin one account as fast as the server answers them,
// as a runaway script or a hostile client would: a few threads drive them
// all through poll(). Answers of every status count; the 429s say the
// player's queue was full.
class Hammer {
public:
    Hammer(int port, const std::string& bearer, int connections)
        : _port(port), _request(BenchServer::SpinRequest(bearer)) {
        for (int i = 0; i < connections; ++i) _connections.push_back(std::make_unique<Connection>(port));
    }

    void Start() {
        constexpr std::size_t DRIVING_THREADS = 4;
        for (std::size_t i = 0; i < DRIVING_THREADS; ++i) {
            _drivers.emplace_back([this, i] { Drive(i, DRIVING_THREADS); });
        }
    }
    void Stop() {
        _stop = true;
        for (std::thread& driver : _drivers) driver.join();
        _drivers.clear();
    }
    int64_t Answered(int status) const { return status == 429 ? _busy.load() : _other.load(); }

private:
    struct Connection {
        explicit Connection(int port) : socket(std::make_unique<testsupport::RawConnection>(port)) {}
        std::unique_ptr<testsupport::RawConnection> socket;
        std::string answer;
        bool inFlight = false;
    };

    void Drive(std::size_t first, std::size_t step) {
        std::vector<pollfd> waiting;
        std::vector<Connection*> waitingConnections;
        while (!_stop) {
            waiting.clear();
            waitingConnections.clear();
            for (std::size_t i = first; i < _connections.size(); i += step) {
                Connection& connection = *_connections[i];
                if (!connection.inFlight) {
                    connection.answer.clear();
                    connection.inFlight = connection.socket->Send(_request);
                    if (!connection.inFlight) connection.socket = std::make_unique<testsupport::RawConnection>(_port);
                }
                waiting.push_back({connection.socket->Descriptor(), POLLIN, 0});
                waitingConnections.push_back(&connection);
            }
            ::poll(waiting.data(), waiting.size(), 10);
            for (std::size_t i = 0; i < waiting.size(); ++i) {
                if (!(waiting[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
                Connection& connection = *waitingConnections[i];
                if (!connection.socket->ReadAvailable(connection.answer)) {
                    connection.socket = std::make_unique<testsupport::RawConnection>(_port);
                    connection.inFlight = false;
                    continue;
                }
                if (!IsWhole(connection.answer)) continue;
                ++(testsupport::RawConnection::StatusOf(connection.answer) == 429 ? _busy : _other);
                connection.inFlight = false;
            }
        }
    }

    const int _port;
    const std::string _request;
    std::vector<std::unique_ptr<Connection>> _connections;
    std::vector<std::thread> _drivers;
    std::atomic<bool> _stop = false;
    std::atomic<int64_t> _busy = 0;
    std::atomic<int64_t> _other = 0;
};

// One account spun from 1 000 connections while another player spins on a
// connection of its own, on one slots-server process over SQLite (range(0) =
// 0) or PostgreSQL (1). The goal: that player's p99 at most twice its p99
// with the server to itself.
void HammeredAccount(benchmark::State& state) {
    constexpr int HAMMERING_CONNECTIONS = 1000;
    constexpr int SPINS = 2000;  // some seconds: the hammer is paused a second after each refusal
    const ProcessFarm& farm = ProcessFarms::For(state.range(0) == 1, 1);
    const int port = farm.PortFor(0);
    std::string hammeredBearer;
    std::string playerBearer;
    if (port <= 0 || !BenchServer::NewPlayerOn(port, hammeredBearer)) {
        state.SkipWithError("the server process did not start");
        return;
    }
    {
        // Coins for every spin the hammer gets through, so that they all write.
        slotserver::Database db(farm.Storage());
        db.Write([&] {
            db.Prepare("UPDATE accounts SET balance = 1000000000000 WHERE id = (SELECT max(id) FROM accounts)").Run();
        });
    }
    auto player = BenchServer::NewPlayerOn(port, playerBearer);
    if (!player) {
        state.SkipWithError("no player");
        return;
    }
    const httplib::Headers headers = {{"Authorization", playerBearer}, {"Api-Version", "2"}};
    const auto spins = [&] {
        std::vector<double> millis;
        for (int i = 0; i < SPINS; ++i) {
            const auto start = std::chrono::steady_clock::now();
            const auto answer = player->Post("/slots-app/api/spin", headers, "{\"bet\": \"100\", \"slotId\": \"0\"}",
                                             "application/json");
            millis.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
            if (!answer || answer->status != 200) return std::vector<double>();
        }
        return millis;
    };
    Hammer hammer(port, hammeredBearer, HAMMERING_CONNECTIONS);
    std::vector<double> idle;
    std::vector<double> hammered;
    for (auto _ : state) {
        idle = spins();
        hammer.Start();
        hammered = spins();
        hammer.Stop();
    }
    if (idle.empty() || hammered.empty()) {
        state.SkipWithError("a spin of the other player failed");
        return;
    }
    state.counters["idle_p99_ms"] = Percentile(idle, 0.99);
    state.counters["hammered_p99_ms"] = Percentile(hammered, 0.99);
    state.counters["p99_ratio"] = Percentile(hammered, 0.99) / Percentile(idle, 0.99);
    state.counters["hammer_answers"] = static_cast<double>(hammer.Answered(200));
    state.counters["hammer_429"] = static_cast<double>(hammer.Answered(429));
}
BENCHMARK(HammeredAccount)
    ->ArgNames({"postgres"})
    ->Arg(0)
    ->Arg(1)
    ->UseRealTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

int64_t ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmRSS:")) return std::stoll(line.substr(6));
    }
    return 0;
}

// Clients that send endless headers or an endless chunked body without
// logging in, connecting again whenever the server cuts them off. The goal
// is a resident size of at most 64 MB for the whole process meanwhile.
void MemoryUnderFloods(benchmark::State& state) {
    constexpr int FLOODERS_OF_EACH_KIND = 8;
    constexpr std::size_t MAX_BYTES_PER_CONNECTION = 256u << 20;
    constexpr auto FLOODING = std::chrono::seconds(4);
    const int port = BenchServer::Instance().Port();
    const std::string headerStart = "GET /isalive HTTP/1.1\r\nHost: bench\r\n";
    const std::string headerLine = "X-Flood: " + std::string(64 * 1024 - 12, 'h') + "\r\n";
    const std::string bodyStart =
        "POST /slots-app/api/spin HTTP/1.1\r\nHost: bench\r\nApi-Version: 2\r\nTransfer-Encoding: chunked\r\n\r\n";
    const std::string chunk = "10000\r\n" + std::string(64 * 1024, 'b') + "\r\n";
    int64_t peakKiB = 0;
    for (auto _ : state) {
        const auto end = std::chrono::steady_clock::now() + FLOODING;
        const auto flood = [&](const std::string& start, const std::string& piece) {
            while (std::chrono::steady_clock::now() < end) {
                testsupport::RawConnection connection(port);
                if (!connection.Send(start)) continue;
                for (std::size_t sent = 0; sent < MAX_BYTES_PER_CONNECTION && std::chrono::steady_clock::now() < end;
                     sent += piece.size()) {
                    if (connection.Readable(std::chrono::milliseconds(0)) || !connection.Send(piece)) break;
                }
            }
        };
        std::vector<std::thread> flooders;
        for (int i = 0; i < FLOODERS_OF_EACH_KIND; ++i) {
            flooders.emplace_back(flood, headerStart, headerLine);
            flooders.emplace_back(flood, bodyStart, chunk);
        }
        while (std::chrono::steady_clock::now() < end) {
            peakKiB = std::max(peakKiB, ResidentKiB());
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        for (std::thread& flooder : flooders) flooder.join();
    }
    state.counters["peak_rss_mb"] = static_cast<double>(peakKiB) / 1024.0;
}
BENCHMARK(MemoryUnderFloods)->UseRealTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// Prints the runs as usual, then the spin rate as a share of the commit rate.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& reports) override {
        ConsoleReporter::ReportRuns(reports);
        for (const Run& run : reports) {
            const auto rate = run.counters.find("items_per_second");
            if (run.aggregate_name == "median" && rate != run.counters.end()) {
                if (run.run_name.function_name == "ProcessSpins")
                    _processRates[run.run_name.args] = rate->second;
                else
                    _rates[run.run_name.function_name] = rate->second;
            }
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (_rates.contains("BareCommits") && _rates.contains("HttpSpins")) {
            std::printf("medians: bare commits/s %.0f, HTTP spins/s (%d players) %.0f, ratio %.2f (goal >= %.1f)\n",
                        _rates["BareCommits"], PLAYERS, _rates["HttpSpins"],
                        _rates["HttpSpins"] / _rates["BareCommits"], RATIO_GOAL);
            std::printf("HTTP spin latency: median %.2f ms, p99 %.2f ms (goal <= %.0f ms)\n",
                        Latencies::OfSpins().Percentile(0.5), Latencies::OfSpins().Percentile(0.99), P99_GOAL_MS);
        }
        if (_rates.contains("HttpSpins") && _rates.contains("HttpSpinsAllMachines")) {
            std::printf("medians: HTTP spins/s with the %d players over all five machines %.0f, all on one %.0f, "
                        "ratio %.2f (goal >= 0.90)\n",
                        PLAYERS, _rates["HttpSpinsAllMachines"], _rates["HttpSpins"],
                        _rates["HttpSpinsAllMachines"] / _rates["HttpSpins"]);
        }
        if (!_processRates.empty()) {
            std::printf("medians: spins/s over server processes (%d players):", PLAYERS);
            for (const auto& [args, rate] : _processRates) std::printf("  %s %.0f", args.c_str(), rate);
            std::printf("\n");
        }
        if (_rates.contains("HttpSpins") && _rates.contains("HttpSpinsWithHeldConnections")) {
            std::printf("medians: HTTP spins/s with %d idle and %d slow-loris connections held %.0f, %.2f of the rate "
                        "without them (goal >= 0.90)\n",
                        HeldConnections::IDLE, HeldConnections::SLOW, _rates["HttpSpinsWithHeldConnections"],
                        _rates["HttpSpinsWithHeldConnections"] / _rates["HttpSpins"]);
        }
    }

private:
    std::map<std::string, double> _rates;
    std::map<std::string, double> _processRates;  // by "postgres:P/processes:N"
};

}  // namespace

int main(int argc, char** argv) {
    // 2 200 held connections and a thousand players need more descriptors than a shell's default.
    testsupport::RaiseOpenFileLimit();
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
