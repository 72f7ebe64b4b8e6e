#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "server/GameServer.h"
#include "server/ServerCommandLine.h"
#include "server/admin/AdminCli.h"

namespace {

// Serves until SIGINT or SIGTERM, which are taken synchronously so that the
// server stops through its own Stop and every commit is finished.
int Serve(const slotserver::ServerCommandLine& line) {
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);  // before any thread starts

    slotserver::GameServer server;
    server.Start(slotserver::ServerSettings::Load(line.settingsPath), line.options);
    std::cout << "listening on " << server.BindAddress() << ":" << server.Port() << std::endl;
    int received = 0;
    sigwait(&stopSignals, &received);
    server.Stop();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "admin") {
        return slotserver::RunAdminCli({args.begin() + 1, args.end()}, std::cout, std::cerr);
    }
    try {
        return Serve(slotserver::ServerCommandLine::Parse(args));
    } catch (const std::exception& error) {
        std::cerr << "slots-server: " << error.what() << "\n";
        return 1;
    }
}
