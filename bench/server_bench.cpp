// Spins per second over HTTP with 16 concurrent keep-alive players, every spin
// committed with synchronous FULL, against the bare SQLite commit rate of one
// small update per transaction on the same disk. The goal is a ratio >= 0.7.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <memory>
#include <mutex>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "server/GameServer.h"
#include "server/admin/AdminCommands.h"
#include "server/auth/Crypto.h"
#include "server/storage/Database.h"
#include "tests/support/ServerTestSettings.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int PLAYERS = 16;

testsupport::TempDir& BenchDir() {
    static testsupport::TempDir dir;
    return dir;
}

void BareCommits(benchmark::State& state) {
    const std::string path = BenchDir().File("bare.db").string();
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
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
BENCHMARK(BareCommits)->UseRealTime()->MinTime(2.0);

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

    // A new player with coins for any run, holding its own keep-alive connection.
    std::unique_ptr<httplib::Client> NewPlayer(std::string& bearer) {
        auto client = std::make_unique<httplib::Client>("127.0.0.1", _server.Port());
        client->set_keep_alive(true);
        client->set_tcp_nodelay(true);
        const httplib::Headers basic = {{"Authorization", "Basic " + _settings.clientCredentials}, {"Api-Version", "2"}};
        const auto answer = client->Post("/slots-app/api/auth/tokens", basic, std::string(1, '\0'), "application/json");
        const auto pair = nlohmann::json::parse(*slotserver::crypto::Base64Decode(answer->body));
        bearer = "Bearer " + slotserver::crypto::Base64Encode(pair["workToken"].dump());
        std::lock_guard lock(_adminMutex);
        slotserver::Database db(BenchDir().File("server.db"));
        slotserver::AdminCommands admin(db);
        admin.SetBalance(admin.ResolvePlayer("latest"), 1'000'000'000'000);
        return client;
    }

    static BenchServer& Instance() {
        static BenchServer server;
        return server;
    }

private:
    slotserver::ServerSettings _settings;
    slotserver::GameServer _server;
    std::mutex _adminMutex;
};

void HttpSpins(benchmark::State& state) {
    std::string bearer;
    auto client = BenchServer::Instance().NewPlayer(bearer);
    const httplib::Headers headers = {{"Authorization", bearer}, {"Accept", "application/json"}, {"Api-Version", "2"}};
    const std::string body = "{\n  \"bet\": \"100\",\n  \"slotId\": \"0\"\n}";
    for (auto _ : state) {
        const auto answer = client->Post("/slots-app/api/spin", headers, body, "application/json");
        if (!answer || answer->status != 200) {
            state.SkipWithError("a spin failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(HttpSpins)->Threads(PLAYERS)->UseRealTime()->MinTime(2.0);

// Prints the runs as usual, then the spin rate as a share of the commit rate.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& reports) override {
        ConsoleReporter::ReportRuns(reports);
        for (const Run& run : reports) {
            const auto rate = run.counters.find("items_per_second");
            if (rate != run.counters.end()) _rates[run.run_name.function_name] = rate->second;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (_rates.contains("BareCommits") && _rates.contains("HttpSpins")) {
            std::printf("bare commits/s %.0f, HTTP spins/s (%d players) %.0f, ratio %.2f (goal >= 0.70)\n",
                        _rates["BareCommits"], PLAYERS, _rates["HttpSpins"],
                        _rates["HttpSpins"] / _rates["BareCommits"]);
        }
    }

private:
    std::map<std::string, double> _rates;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
