// What a storm of connections leaves behind in a slots-server process: 10 000
// connections opened at once, each starting a 64 KiB body it never finishes,
// then all closed. The goals: the connected players get no 500 meanwhile, and
// a minute after the storm (here: after STORM_SETTLES) the resident size is
// within 64 MB of the idle one.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

#include "tests/integration/server/ApiClient.h"
#include "tests/integration/server/ServerProcess.h"
#include "tests/support/OpenFileLimit.h"
#include "tests/support/RawConnection.h"
#include "tests/support/ServerTestSettings.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr int STORM_CONNECTIONS = 10000;
constexpr std::size_t BODY_BYTES = 64 * 1024;
constexpr auto STORM_SETTLES = std::chrono::seconds(15);  // the server looks for a passed storm every 10 s
constexpr int PLAYER_REQUESTS = 200;

int64_t ResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmRSS:")) return std::stoll(line.substr(6));
    }
    return 0;
}

// A player's reads, each taking a database reader, while the storm runs; counts the 500s.
void PlayWhileStorming(int port, const std::atomic<bool>& storming, std::atomic<int>& served,
                       std::atomic<int>& faults) {
    testsupport::ApiClient player("127.0.0.1", port);
    if (!player.FetchTokens(testsupport::ShippedServerSettings().clientCredentials)) return;
    for (int i = 0; i < PLAYER_REQUESTS && storming; ++i) {
        const httplib::Result answer = player.Get("/player");
        if (answer && answer->status == 500) ++faults;
        if (answer && answer->status == 200) ++served;
    }
}

void MemoryAfterAConnectionStorm(benchmark::State& state) {
    testsupport::TempFolder dir;
    slotserver::StorageSettings storage;
    storage.path = dir.File("server.db");
    testsupport::ServerProcess server(storage, dir, "storm");
    const std::string start = "POST /slots-app/api/setname HTTP/1.1\r\nHost: bench\r\nApi-Version: 2\r\n"
                              "Content-Length: " +
        std::to_string(BODY_BYTES) + "\r\n\r\n" + std::string(BODY_BYTES - 1, '{');
    int64_t idleKiB = 0, peakKiB = 0, afterKiB = 0;
    std::atomic<int> served = 0, faults = 0, refused = 0;
    for (auto _ : state) {
        idleKiB = ResidentKiB(server.Pid());
        std::atomic<bool> storming = true;
        std::thread player(PlayWhileStorming, server.Port(), std::cref(storming), std::ref(served), std::ref(faults));
        std::vector<std::unique_ptr<testsupport::RawConnection>> storm;
        for (int i = 0; i < STORM_CONNECTIONS; ++i) {
            storm.push_back(std::make_unique<testsupport::RawConnection>(server.Port()));
            if (!storm.back()->Send(start)) ++refused;
            if (i % 500 == 0) peakKiB = std::max(peakKiB, ResidentKiB(server.Pid()));
        }
        peakKiB = std::max(peakKiB, ResidentKiB(server.Pid()));
        storming = false;
        player.join();
        storm.clear();
        std::this_thread::sleep_for(STORM_SETTLES);
        afterKiB = ResidentKiB(server.Pid());
    }
    state.counters["idle_rss_mb"] = static_cast<double>(idleKiB) / 1024.0;
    state.counters["peak_rss_mb"] = static_cast<double>(peakKiB) / 1024.0;
    state.counters["after_rss_mb"] = static_cast<double>(afterKiB) / 1024.0;
    state.counters["refused_connections"] = refused.load();
    state.counters["player_answers"] = served.load();
    state.counters["player_500s"] = faults.load();
}
BENCHMARK(MemoryAfterAConnectionStorm)->UseRealTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    testsupport::RaiseOpenFileLimit();  // ten thousand connections need more than a shell's default
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
