#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputDoor.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/record/RecordWriter.h"
#include "game/app/replay/PlatformTap.h"
#include "game/app/replay/SessionHeader.h"
#include "game/app/replay/StateHash.h"

class IHttpTransport;

// Writes a session record as the game runs: the header, each frame's clock,
// every input event, every server exchange with the frame its answer arrived
// on, the platform stand-ins' answers, the wall-clock seconds the game read, the embedded server's address,
// the bot script's direct actions and a state hash every few frames. Each
// frame's lines reach the file at the frame's end (a crash keeps them).
//
// It must outlive the engine: the clock, the input and the transport it wraps
// call it until the engine is gone.
class SessionRecorder final : public engine::InputDoor, public PlatformTap {
public:
    // None, with the reason, when the file cannot be made.
    static std::unique_ptr<SessionRecorder> Create(const std::filesystem::path& file, const SessionHeader& header,
                                                   std::string* error);
    ~SessionRecorder() override;

    const std::filesystem::path& File() const { return _writer->Path(); }

    // The engine's frame clock (RecordingClock's sink).
    void Frame(double frameSeconds, double now);
    void Pass(std::vector<engine::InputEvent>& events) override;
    // The transport the session uses, recording what passes through `network`.
    std::unique_ptr<IHttpTransport> Wrap(std::unique_ptr<IHttpTransport> network);
    // Installs itself as the game's wall clock (UtcTime) for the run.
    void RecordWallClock();
    void Address(const std::string& serverUrl, const std::string& connectivityCheckUrl);
    void Answered(std::string_view door, const std::string& answer) override;
    // A bot command that acted on the game other than through its input.
    void Action(const nlohmann::json& command);
    // True after a frame whose state hash is due (Checkpoint).
    bool HashDue() const;
    void Checkpoint(const StateHash& hash);
    // After each frame: its lines reach the file.
    void EndFrame();
    // The run's last line: its final state.
    void Finish(const StateHash& hash);

    // For the transport's recording.
    std::uint64_t Request(const engine::HttpRequest& request);
    void Answer(std::uint64_t id, const engine::HttpRequest& request, const engine::HttpResponse& response);

private:
    SessionRecorder(std::unique_ptr<engine::RecordWriter> writer, int hashFrames);
    void Write(const nlohmann::json& line);
    void WriteHash(std::string_view kind, const StateHash& hash);
    void Flush();
    std::int64_t WallClock();

    std::unique_ptr<engine::RecordWriter> _writer;
    int _hashFrames;
    std::uint64_t _requests = 0;
    std::uint64_t _wallClockReads = 0;
    std::int64_t _lastWallClock = 0;
    bool _finished = false;
    bool _toldStopped = false;
};
