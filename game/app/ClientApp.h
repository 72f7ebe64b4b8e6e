#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "game/app/CommandLine.h"
#include "game/app/GameBoot.h"

namespace engine {
class Engine;
}
class BotScriptRunner;
class EmbeddedServer;

// The client program: from the command line to the exit code. A script run
// ends with its script (0, or 1 with the failed line on stderr); --exit-after
// ends any run after that many seconds of game clock with 0; closing the game
// ends it with 0; anything that keeps the game from running at all ends it
// with 2 and one line saying why.
class ClientApp {
public:
    static constexpr int EXIT_SCRIPT_FAILED = 1;
    static constexpr int EXIT_CANNOT_RUN = 2;

    ClientApp(CommandLine commandLine, std::filesystem::path executable);
    ~ClientApp();
    ClientApp(const ClientApp&) = delete;
    ClientApp& operator=(const ClientApp&) = delete;

    // Prepare, then frames at 60 a second (as fast as possible with --fast) until one ends the run.
    int Run();

    // Everything before the first frame; false with a one-line reason.
    bool Prepare(std::string* failure);
    // One frame; the exit code when the run ends with it.
    std::optional<int> Frame();
    // On the real clock frames are paced at 60 a second; a window's vsync
    // usually does that already and the wait is then nothing. The frames
    // before the start scene is on screen show nothing and are not paced.
    // The network moves on during the wait.
    void WaitForNextFrame();
    engine::Engine& GetEngine() { return *_engine; }

private:
    // Each false with `_failure` set.
    bool PrepareParts();
    bool LoadScript();
    bool ChooseServer();
    bool MakeEngine();
    // Gives the session the embedded server's address once it listens; false
    // when it cannot serve, also when its machines fail afterwards.
    bool AdoptEmbeddedServer();
    void DeliverStartingPush() const;
    std::optional<int> ExitCodeAfterFrame();
    // The active scene has had a frame, nothing is loading, no request is
    // in flight and no popup is queued.
    bool IsIdle();
    bool Screenshot(const std::filesystem::path& file, std::string* reason);

    CommandLine _commandLine;
    std::filesystem::path _executable;
    std::filesystem::path _root;
    std::string _serverUrl;  // empty while the embedded server is starting
    GameBoot::Options _boot;
    std::string _failure;
    std::unique_ptr<EmbeddedServer> _server;
    std::unique_ptr<engine::Engine> _engine;  // goes before the server: its connections close first
    std::unique_ptr<BotScriptRunner> _script;
    bool _startSceneShown = false;
    std::chrono::steady_clock::time_point _nextFrame;
    bool _audioOpened = false;
    std::string _idleScene;
    std::uint64_t _idleSceneFrame = 0;
};
