#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "server/GameServer.h"
#include "server/ServerCommandLine.h"
#include "server/ServerPaths.h"
#include "server/admin/AdminCli.h"

namespace {

// Fills in what the command line left to the defaults: the shipped settings
// and models.
void ResolveDefaults(slotserver::ServerCommandLine& line) {
    if (!line.settingsPath || !line.modelsDir) {
        // The real file, whatever the program was started as (a link, a name found on PATH).
        std::error_code unknown;
        const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", unknown);
        const std::optional<std::filesystem::path> root = slotserver::ServerPaths::FindRoot(executable);
        if (!root) {
            throw std::runtime_error("cannot find config/server.json and assets/models where the server is installed "
                                     "or built, nor in the current folder: give --settings and --models");
        }
        line.settingsPath = line.settingsPath.value_or(slotserver::ServerPaths::Settings(*root));
        line.modelsDir = line.modelsDir.value_or(slotserver::ServerPaths::Models(*root));
    }
    line.options.modelsDir = *line.modelsDir;
}

// The SQLite file, unless the settings choose PostgreSQL: --db, else the
// settings' path, else one in a private folder of the user's data.
void ResolveDatabase(const slotserver::ServerSettings& settings, slotserver::ServerOptions& options) {
    if (!options.dbPath.empty() || settings.storage.kind != slotserver::StorageSettings::Kind::Sqlite) return;
    options.dbPath = settings.storage.path.empty() ? slotserver::ServerPaths::DefaultDatabase() : settings.storage.path;
    const std::filesystem::path folder = options.dbPath.parent_path();
    if (!folder.empty() && !std::filesystem::exists(folder)) {
        std::filesystem::create_directories(folder);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    }
}

// Connections are capped by the descriptors the database leaves: take all
// the system allows this process.
void RaiseDescriptorLimit() {
    rlimit descriptors{};
    if (getrlimit(RLIMIT_NOFILE, &descriptors) != 0 || descriptors.rlim_cur >= descriptors.rlim_max) return;
    descriptors.rlim_cur = descriptors.rlim_max;
    setrlimit(RLIMIT_NOFILE, &descriptors);
}

// Serves until SIGINT or SIGTERM, which are taken synchronously so that the
// server stops through its own Stop: no new connection, the requests in
// flight answered within the drain, and every commit finished.
int Serve(const slotserver::ServerCommandLine& line) {
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);  // before any thread starts
    RaiseDescriptorLimit();

    const slotserver::ServerSettings settings = slotserver::ServerSettings::Load(*line.settingsPath);
    slotserver::ServerOptions options = line.options;
    ResolveDatabase(settings, options);
    slotserver::GameServer server;
    server.Start(settings, options);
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
        slotserver::ServerCommandLine line = slotserver::ServerCommandLine::Parse(args);
        if (line.help) {
            std::cout << slotserver::ServerCommandLine::Usage();
            return 0;
        }
        ResolveDefaults(line);
        return Serve(line);
    } catch (const std::invalid_argument& error) {
        std::cerr << "slots-server: " << error.what() << " (--help lists the options)\n";
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "slots-server: " << error.what() << "\n";
        return 1;
    }
}
