// Spins per second over HTTP with 64 concurrent keep-alive players, every spin
// committed with synchronous FULL before it is answered, against the bare
// SQLite commit rate of one small update per transaction on the same disk.
// The goals: a ratio >= 3 (the writing thread commits the spins waiting
// together) and a 99th percentile spin latency <= 10 ms.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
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
    const auto catalog = slotserver::math::MachineCatalog::Load(testsupport::SourceDir() / "assets" / "models");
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
        slotserver::ServerOptions options;
        options.dbPath = BenchDir().File("server.db");
        options.modelsDir = testsupport::SourceDir() / "assets" / "models";
        options.seed = 1;
        options.logPath = BenchDir().File("access.log");
        _server.Start(_settings, options);
    }

    // A new player holding its own keep-alive connection. Its starting coins
    // cover a thousand spins at the lowest bet, more than SPINS_PER_PLAYER.
    std::unique_ptr<httplib::Client> NewPlayer(std::string& bearer) {
        auto client = std::make_unique<httplib::Client>("127.0.0.1", _server.Port());
        client->set_keep_alive(true);
        client->set_tcp_nodelay(true);
        client->set_read_timeout(CLIENT_TIMEOUT_SECONDS);
        const httplib::Headers basic = {{"Authorization", "Basic " + _settings.clientCredentials},
                                        {"Api-Version", "2"}};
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

private:
    slotserver::ServerSettings _settings;
    slotserver::GameServer _server;
};

void HttpSpins(benchmark::State& state) {
    std::string bearer;
    auto client = BenchServer::Instance().NewPlayer(bearer);
    if (!client) {
        state.SkipWithError("no player");
        return;
    }
    const httplib::Headers headers = {{"Authorization", bearer}, {"Accept", "application/json"}, {"Api-Version", "2"}};
    const std::string body = "{\n  \"bet\": \"100\",\n  \"slotId\": \"0\"\n}";
    std::vector<double> millis;
    millis.reserve(SPINS_PER_PLAYER);
    for (auto _ : state) {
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
    Latencies::OfSpins().Add(millis);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(HttpSpins)
    ->Threads(PLAYERS)
    ->UseRealTime()
    ->Iterations(SPINS_PER_PLAYER)
    ->Repetitions(REPETITIONS)
    ->ReportAggregatesOnly(true);

// Prints the runs as usual, then the spin rate as a share of the commit rate.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& reports) override {
        ConsoleReporter::ReportRuns(reports);
        for (const Run& run : reports) {
            const auto rate = run.counters.find("items_per_second");
            if (run.aggregate_name == "median" && rate != run.counters.end()) {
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
    }

private:
    std::map<std::string, double> _rates;
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
