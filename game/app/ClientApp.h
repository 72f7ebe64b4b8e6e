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
class Clock;
class Engine;
}  // namespace engine
class BotScriptRunner;
class EmbeddedServer;
class SessionRecorder;
class SessionReplayer;
struct StateHash;

// The client program: from the command line to the exit code. A script run
// ends with its script (0, or 1 with the failed line on stderr); --exit-after
// ends any run after that many seconds of game clock with 0; closing the game
// ends it with 0; anything that keeps the game from running at all ends it
// with 2 and one line saying why. A replay (--replay) ends with 0 when every
// recorded state hash was met, or with 1 and "replay: frame N: ..." at the
// first that was not.
class ClientApp {
public:
    static constexpr int EXIT_SCRIPT_FAILED = 1;
    static constexpr int EXIT_REPLAY_DIFFERS = 1;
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
    // With --replay: the record read, the command line it was made with taken up.
    bool LoadReplay();
    // The replay's data folder given the state the recorded run found.
    bool SeedReplayData();
    bool ChooseServer();
    // Settings' text: the file's, or the record's on replay.
    std::optional<std::string> SettingsText(const std::filesystem::path& settingsFile);
    // With --record or the settings' recordSessions.
    bool StartRecording(const std::string& settingsText, bool recordSessions);
    std::unique_ptr<engine::Clock> MakeClock();
    // The input, network and wall clock routed through the record, recorded or replayed.
    void OpenDoors();
    void TakeRecordedAddresses();
    std::optional<int> ReplayAfterFrame();
    void RecordAfterFrame(const std::optional<int>& exitCode);
    StateHash CurrentHash();
    bool MakeEngine();
    // Gives the session the embedded server's address once it listens; false
    // when it cannot serve, also when its machines fail afterwards.
    bool AdoptEmbeddedServer();
    void DeliverStartingPush() const;
    std::optional<int> ExitCodeAfterFrame();
    // Says which line failed and why; the exit code.
    int ScriptFailed() const;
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
    // Both outlive the engine, which calls them until it is gone.
    std::unique_ptr<SessionRecorder> _recorder;
    std::unique_ptr<SessionReplayer> _replayer;
    std::filesystem::path _replayFolder;  // made for a replay without --data-dir; removed at the end
    std::unique_ptr<engine::Engine> _engine;  // goes before the server: its connections close first
    std::unique_ptr<BotScriptRunner> _script;
    bool _startSceneShown = false;
    std::chrono::steady_clock::time_point _nextFrame;
    bool _audioOpened = false;
    std::string _idleScene;
    std::uint64_t _idleSceneFrame = 0;
};
