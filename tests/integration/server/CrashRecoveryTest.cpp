#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <thread>

#include "server/storage/Database.h"
#include "tests/integration/server/ApiClient.h"
#include "tests/support/ServerTestSettings.h"
#include "tests/support/TempFolder.h"

namespace {

using nlohmann::json;
using testsupport::ApiClient;

// slots-server run as a child process; its port is read from its first line.
class ServerProcess {
public:
    ServerProcess(const std::filesystem::path& db, const std::filesystem::path& log) {
        const char* binaryDir = std::getenv("SLOTS_BINARY_DIR");
        const std::string binary = std::string(binaryDir ? binaryDir : ".") + "/server/slots-server";
        const std::string settings = (testsupport::SourceDir() / "config" / "server.json").string();
        const std::string models = (testsupport::SourceDir() / "assets" / "models").string();
        int output[2];
        if (pipe(output) != 0) return;
        _pid = fork();
        if (_pid == 0) {
            dup2(output[1], STDOUT_FILENO);
            close(output[0]);
            execl(binary.c_str(), binary.c_str(), "--settings", settings.c_str(), "--models", models.c_str(), "--db",
                  db.c_str(), "--log", log.c_str(), "--port", "0", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(output[1]);
        std::FILE* lines = fdopen(output[0], "r");
        char line[128] = {};
        if (std::fgets(line, sizeof line, lines)) std::sscanf(line, "listening on 127.0.0.1:%d", &_port);
        std::fclose(lines);
    }
    ~ServerProcess() { Kill(); }

    int Port() const { return _port; }
    void Kill() {
        if (_pid <= 0) return;
        kill(_pid, SIGKILL);
        waitpid(_pid, nullptr, 0);
        _pid = -1;
    }

private:
    pid_t _pid = -1;
    int _port = 0;
};

struct LoggedSpins {
    std::vector<int64_t> balances;  // after each spin, in commit order
    int64_t net = 0;                // sum of wins less charged bets
};

LoggedSpins SpinsOf(slotserver::Database& db, int64_t accountId) {
    return db.Read([&] {
        LoggedSpins logged;
        slotserver::Statement& select =
            db.Prepare("SELECT balance, win - charged * bet FROM spins WHERE account_id = ?1 ORDER BY id");
        select.Bind(1, accountId);
        while (select.Step()) {
            logged.balances.push_back(select.Int(0));
            logged.net += select.Int(1);
        }
        return logged;
    });
}

int64_t StoredBalance(slotserver::Database& db, int64_t accountId) {
    return db.Read([&] {
        slotserver::Statement& select = db.Prepare("SELECT balance FROM accounts WHERE id = ?1");
        select.Bind(1, accountId);
        select.Step();
        return select.Int(0);
    });
}

TEST(CrashRecovery, AKilledServerRestartsWithEveryAcknowledgedSpin) {
    constexpr int PLAYERS = 4;
    constexpr int ACKNOWLEDGED_BEFORE_KILL = 400;
    testsupport::TempFolder dir;
    const slotserver::ServerSettings settings = testsupport::ShippedServerSettings();
    auto server = std::make_unique<ServerProcess>(dir.File("server.db"), dir.File("access.log"));
    ASSERT_GT(server->Port(), 0);

    std::vector<std::unique_ptr<ApiClient>> players;
    std::vector<int64_t> accountIds;
    for (int i = 0; i < PLAYERS; ++i) {
        players.push_back(std::make_unique<ApiClient>("127.0.0.1", server->Port()));
        ASSERT_EQ(players.back()->FetchTokens(settings.clientCredentials)->status, 200);
        accountIds.push_back(i + 1);  // accounts are numbered in creation order
    }
    const int bet = ApiClient::Json(players[0]->Get("/slots/0"))["bets"][0];

    std::vector<std::vector<int64_t>> acknowledged(PLAYERS);
    std::atomic<int> total = 0;
    std::vector<std::thread> load;
    for (int i = 0; i < PLAYERS; ++i) {
        load.emplace_back([&, i] {
            for (;;) {
                const httplib::Result result =
                    players[i]->Post("/spin", {{"slotId", "0"}, {"bet", std::to_string(bet)}});
                if (!result || result->status != 200) return;  // the server is gone
                acknowledged[i].push_back(json::parse(result->body)["balance"]);
                ++total;
            }
        });
    }
    while (total < ACKNOWLEDGED_BEFORE_KILL) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    server->Kill();
    for (std::thread& thread : load) thread.join();

    server = std::make_unique<ServerProcess>(dir.File("server.db"), dir.File("access.log"));
    ASSERT_GT(server->Port(), 0);
    slotserver::Database db(dir.File("server.db"));
    for (int i = 0; i < PLAYERS; ++i) {
        const LoggedSpins logged = SpinsOf(db, accountIds[i]);
        const std::vector<int64_t>& acked = acknowledged[i];
        ASSERT_GE(logged.balances.size(), acked.size()) << "player " << i;
        EXPECT_LE(logged.balances.size(), acked.size() + 1) << "at most the unanswered spin is extra";
        EXPECT_TRUE(std::equal(acked.begin(), acked.end(), logged.balances.begin())) << "player " << i;
        const int64_t balance = StoredBalance(db, accountIds[i]);
        EXPECT_EQ(balance, logged.balances.empty() ? settings.startingBalance : logged.balances.back());
        EXPECT_EQ(balance, settings.startingBalance + logged.net);

        ApiClient again("127.0.0.1", server->Port());
        const httplib::Result record = again.Send("GET", std::string(ApiClient::BASE) + "/player",
                                                  ApiClient::Headers(players[i]->WorkBearer()), "");
        ASSERT_TRUE(record && record->status == 200);
        EXPECT_EQ(json::parse(record->body)["balance"], balance);
    }
}

}  // namespace
