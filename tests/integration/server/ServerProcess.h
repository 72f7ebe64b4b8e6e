/*
 * Runs the server binary as a real child process, so that a test can signal or kill it from
 * outside. The constructor writes a settings file, forks and blocks until the child has printed
 * its first line or closed its output. AwaitExit and Kill both reap the child and set the pid to
 * -1, after which further calls to stop or await it do nothing.
 */
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "server/core/StorageSettings.h"
#include "tests/support/ServerTestSettings.h"
#include "tests/support/TempFolder.h"

namespace testsupport {

// slots-server run as a child process with the shipped settings on `storage`,
// and `overrides` over them; its port is read from its first line. Killed
// (SIGKILL) at the end at the latest.
class ServerProcess {
public:
    ServerProcess(const slotserver::StorageSettings& storage, const TempFolder& dir, const std::string& name,
                  const nlohmann::json& overrides = nlohmann::json::object()) {
        // The strings are built before the fork, so the child has little to do but redirect its
        // output and call execl.
        const std::string binary = (BinaryDir() / "server" / "slots-server").string();
        const std::string settings = WriteSettings(storage, overrides, dir.File(name + ".json")).string();
        const std::string models = (SourceDir() / "assets" / "models").string();
        const std::string log = dir.File(name + ".log").string();
        int output[2];
        if (pipe(output) != 0) return;
        _pid = fork();
        if (_pid == 0) {
            dup2(output[1], STDOUT_FILENO);
            close(output[0]);
            // Port 0 lets the system pick a free port. The cast gives execl the null pointer that
            // must end its variadic list.
            execl(binary.c_str(), binary.c_str(), "--settings", settings.c_str(), "--models", models.c_str(), "--log",
                  log.c_str(), "--port", "0", static_cast<char*>(nullptr));
            // Reached only when execl fails. _exit skips the exit handlers and stdio buffers
            // copied from the parent.
            _exit(127);
        }
        // With the parent's write end still open, fgets would never see the end of the pipe if the
        // child died before printing, and would block for good.
        close(output[1]);
        std::FILE* lines = fdopen(output[0], "r");
        char line[128] = {};
        if (std::fgets(line, sizeof line, lines)) std::sscanf(line, "listening on 127.0.0.1:%d", &_port);
        std::fclose(lines);
    }
    ~ServerProcess() { Kill(); }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // Stays 0 when the server printed no listening line.
    int Port() const { return _port; }
    pid_t Pid() const { return _pid; }
    // Asks the process to stop, as a service manager does.
    void Terminate() const {
        if (_pid > 0) kill(_pid, SIGTERM);
    }
    // Waits for the process; answers its exit status, -1 when it did not exit by itself.
    int AwaitExit() {
        if (_pid <= 0) return -1;
        int status = 0;
        waitpid(_pid, &status, 0);
        // Once reaped, the pid may be given to another process, so the destructor must not signal
        // it.
        _pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    void Kill() {
        if (_pid <= 0) return;
        kill(_pid, SIGKILL);
        waitpid(_pid, nullptr, 0);
        _pid = -1;
    }

private:
    static std::filesystem::path WriteSettings(const slotserver::StorageSettings& storage,
                                               const nlohmann::json& overrides, const std::filesystem::path& file) {
        std::ifstream shipped(SourceDir() / "config" / "server.json");
        nlohmann::json settings = nlohmann::json::parse(shipped);
        settings["accountsPerAddressPerMinute"] = UNLIMITED_ACCOUNTS_PER_MINUTE;
        if (storage.kind == slotserver::StorageSettings::Kind::Postgres)
            settings["storage"] = {{"kind", "postgres"}, {"url", storage.url}};
        else
            settings["storage"] = {{"kind", "sqlite"}, {"path", storage.path.string()}};
        // Comes last so that overrides win. update replaces whole top-level values: an override of
        // \"storage\" replaces that object and is not merged into it.
        settings.update(overrides);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the server is started.
        std::ofstream(file) << settings.dump(2);
        return file;
    }

    pid_t _pid = -1;
    int _port = 0;
};

}  // namespace testsupport
