/*
 * Runs the game server inside the client, starting it in two halves: Listen opens the port and
 * fixes the base address, then AwaitMachines waits for the machines. Start runs both on the
 * caller's thread, StartInBackground on another. The background thread reports through two
 * futures, one settled after the first half and one at the very end, and BackgroundStart reads
 * them without blocking unless told to wait. An empty string in either future means success.
 */
#include "game/app/EmbeddedServer.h"

#include <charconv>
#include <chrono>
#include <exception>
#include <functional>
#include <iostream>
#include <sstream>

#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/PrivateFile.h"
#include "game/app/Settings.h"
#include "server/admin/AdminCli.h"

namespace {
// One half of the background start; false, with the reason in `error`, when it cannot serve.
bool RunStep(std::string* error, const std::function<bool()>& run) {
    // Turns exceptions into a reason, so the background thread goes on to settle its promise
    // instead of leaving early.
    try {
        if (run()) return true;
        if (error->empty()) *error = "the embedded server cannot start";
    } catch (const std::exception& failure) {
        *error = std::string("the embedded server cannot start: ") + failure.what();
    }
    return false;
}
}  // namespace

bool EmbeddedServer::Start(const Files& files, std::optional<std::uint64_t> seed, std::string* error) {
    return Listen(files, seed, error) && AwaitMachines(error);
}

bool EmbeddedServer::Listen(const Files& files, std::optional<std::uint64_t> seed, std::string* error) {
    slotserver::ServerSettings settings;
    try {
        settings = slotserver::ServerSettings::Load(files.settings);
    } catch (const std::exception& failure) {
        *error = "the embedded server's settings " + files.settings.string() + ": " + failure.what();
        return false;
    }
    slotserver::ServerOptions options;
    options.dbPath = files.dataFolder / DATABASE;
    // Admin opens the database by this path, so it needs Listen to have come this far.
    _database = options.dbPath;
    options.modelsDir = files.models;
    options.logPath = files.dataFolder / ACCESS_LOG;
    options.seed = seed;
    options.bindAddress = "127.0.0.1";
    // The server would create them readable by everyone; the data folder's files are the player's alone.
    for (const std::filesystem::path& file : {options.dbPath, options.logPath}) {
        // Done before the server listens, so that it finds both files already there with narrow
        // permissions.
        if (!MakePrivate(file, error)) return false;
    }

    // A failure on the remembered port is just a warning. The same server object is then asked to
    // listen a second time, so a Listen that threw must leave it usable.
    if (const std::optional<int> last = LastPort(files.dataFolder)) {
        options.port = *last;
        try {
            _server.Listen(settings, options);
            Listening();
            return true;
        } catch (const std::exception& failure) {
            engine::Log::Warning("The embedded server cannot have port " + std::to_string(*last) + " again (" +
                                 failure.what() + "); it takes another free one");
        }
    }
    // Port 0 lets the system pick a free port; the real number is read back from the server
    // afterwards and kept for the next run.
    options.port = 0;
    try {
        _server.Listen(settings, options);
    } catch (const std::exception& failure) {
        *error = std::string("the embedded server cannot start: ") + failure.what();
        return false;
    }
    Listening();
    KeepPort(files.dataFolder, _server.Port());
    return true;
}

void EmbeddedServer::Listening() {
    // Kept apart from the server: the background start may stop it while the client reads the address.
    _baseUrl = "http://" + _server.BindAddress() + ":" + std::to_string(_server.Port()) + Settings::API_PATH;
    _running = true;
}

bool EmbeddedServer::AwaitMachines(std::string* error) {
    try {
        _server.AwaitMachines();
        return true;
    } catch (const std::exception& failure) {
        _running = false;
        *error = std::string("the embedded server cannot start: ") + failure.what();
        return false;
    }
}

EmbeddedServer::~EmbeddedServer() {
    // The background thread works on this object's members, so it must be done before they go. The
    // future is not valid when no background start was made or its result was already taken.
    if (_starting.valid()) _starting.wait();
    Stop();
}

void EmbeddedServer::StartInBackground(Files files, std::optional<std::uint64_t> seed) {
    std::promise<std::string> listening;
    _listening = listening.get_future().share();
    // The async policy matters: a deferred task would never show as ready in IsReady's zero-second
    // wait, and BackgroundStart would keep answering none.
    _starting = std::async(std::launch::async,
                           [this, files = std::move(files), seed, listening = std::move(listening)]() mutable {
                               std::string error;
                               const bool listens = RunStep(&error, [&] { return Listen(files, seed, &error); });
                               // Reached whether or not listening worked, with `error` empty on
                               // success. _baseUrl is written before this, so a thread that has
                               // seen the future ready can read it.
                               listening.set_value(error);
                               if (listens) RunStep(&error, [&] { return AwaitMachines(&error); });
                               return error;
                           });
}

std::optional<bool> EmbeddedServer::BackgroundStart(bool wait, std::string* error) {
    if (_starting.valid()) {
        if (wait) _starting.wait();
        // get() empties the future, so the result moves to _failure and later calls answer from
        // there.
        if (IsReady(_starting)) {
            _failure = _starting.get();
        } else if (!IsReady(_listening)) {
            // Neither half has finished, so there is no answer yet. Once the first has succeeded
            // and the second is still running, the code falls through with _failure empty and
            // answers true.
            return std::nullopt;
        } else if (!_listening.get().empty()) {
            _failure = _starting.get();  // a start that cannot listen ends there
        }
    }
    if (!_failure.empty() && error) *error = _failure;
    return _failure.empty();
}

void EmbeddedServer::Stop() {
    if (!_running) return;
    _server.Stop();
    _running = false;
}

std::string EmbeddedServer::BaseUrl() const { return _baseUrl; }

bool EmbeddedServer::MakePrivate(const std::filesystem::path& file, std::string* error) {
    std::error_code code;
    // `exists` reports a missing file without setting `code`; other errors stay in it and are
    // caught by the check below, even when the append worked.
    if (std::filesystem::exists(file, code)) {
        std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     code);
    } else if (std::string reason; !engine::PrivateFile::Append(file, "", &reason)) {
        *error = "the embedded server cannot make " + file.string() + ": " + reason;
        return false;
    }
    if (code) {
        *error = "the embedded server cannot make " + file.string() + " private: " + code.message();
        return false;
    }
    return true;
}

std::optional<int> EmbeddedServer::LastPort(const std::filesystem::path& dataFolder) {
    const std::optional<std::string> text = engine::PrivateFile::Read(dataFolder / PORT_FILE);
    if (!text) return std::nullopt;
    int port = 0;
    const auto [end, failure] = std::from_chars(text->data(), text->data() + text->size(), port);
    // Text that is no number, overflows int or lies outside 1 to 65535 counts as no port: "70000"
    // parses but is dropped, and Listen takes a free one.
    if (failure != std::errc() || port <= 0 || port > 65535) return std::nullopt;
    return port;
}

void EmbeddedServer::KeepPort(const std::filesystem::path& dataFolder, int port) {
    std::string error;
    // A failed write costs no more than the same port next time, so it is logged and the start
    // goes on.
    if (!engine::AtomicFile::Write(dataFolder / PORT_FILE, std::to_string(port), &error)) {
        engine::Log::Warning("The embedded server's port is not kept: " + error);
    }
}

bool EmbeddedServer::Admin(const std::vector<std::string>& args, std::ostream& out, std::string* reason) const {
    std::vector<std::string> command = args;
    command.insert(command.end(), {"--db", _database.string()});
    // Errors are collected apart from `out`, and their trailing newlines are cut before they go to
    // the caller as the reason.
    std::ostringstream errors;
    if (slotserver::RunAdminCli(command, out, errors) == 0) return true;
    *reason = "the admin command failed: " + errors.str();
    while (!reason->empty() && reason->back() == '\n') reason->pop_back();
    return false;
}
