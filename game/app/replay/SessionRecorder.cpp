/*
 * Turns what happens in a running game into JSON lines, one per event, handed to a RecordWriter.
 * Apart from the header and the clock lines, each carries a kind "k" and the current frame "f",
 * put there by At. Create writes the header before anything else; the engine's hooks then add
 * lines during a frame, EndFrame flushes them, and Finish closes the record with an "end" line.
 * Create and RecordWallClock also install callbacks that point at this object, and the destructor
 * takes them out again.
 */
#include "game/app/replay/SessionRecorder.h"

#include <array>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "game/app/replay/InputRecord.h"
#include "game/app/replay/RecordSecrets.h"
#include "game/app/replay/RecordingTransport.h"
#include "game/foundation/Logger.h"
#include "game/net/UtcTime.h"

namespace {

// The answer headers the session reads; the others are not kept.
constexpr std::array<std::string_view, 2> KEPT_HEADERS{"X-response-time", "Retry-After"};

// HTTP header names ignore case. The cast to unsigned char is needed because std::tolower is
// undefined for negative values.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// Gives an array of [name, value] pairs rather than an object, so repeated headers and their order
// survive. Names stay spelled as received.
nlohmann::json KeptHeaders(const engine::HttpHeaders& headers) {
    nlohmann::json kept = nlohmann::json::array();
    for (const auto& [name, value] : headers) {
        for (const std::string_view wanted : KEPT_HEADERS) {
            if (SameName(name, wanted)) kept.push_back({name, value});
        }
    }
    return kept;
}

nlohmann::json At(std::string_view kind) { return {{"k", kind}, {"f", engine::Time::FrameCount()}}; }

}  // namespace

std::unique_ptr<SessionRecorder> SessionRecorder::Create(const std::filesystem::path& file, const SessionHeader& header,
                                                         std::string* error) {
    std::unique_ptr<engine::RecordWriter> writer = engine::RecordWriter::Create(file, error);
    if (!writer) return nullptr;
    std::unique_ptr<SessionRecorder> recorder(new SessionRecorder(std::move(writer), header.hashFrames));
    recorder->Write(header.ToJson());
    // Flushed at once, so that a crash within the first frame still leaves the header behind.
    recorder->Flush();
    Logger::SetErrorContext([recorder = recorder.get()] {
        return "Session record: " + recorder->File().string() + ", frame " + std::to_string(engine::Time::FrameCount());
    });
    return recorder;
}

SessionRecorder::SessionRecorder(std::unique_ptr<engine::RecordWriter> writer, int hashFrames)
    : _writer(std::move(writer)), _hashFrames(hashFrames) {}

// Both callbacks hold a pointer to this object, so they are cleared before it goes. No "end" line
// is added here: without Finish the record counts as cut short.
SessionRecorder::~SessionRecorder() {
    Logger::SetErrorContext({});
    UtcTime::SetSource({});
    Flush();
}

// Text from outside (a proxy's error page, a damaged preferences file) need
// not be UTF-8: its stray bytes are kept as U+FFFD rather than stopping the run.
void SessionRecorder::Write(const nlohmann::json& line) {
    // An indent of -1 keeps the JSON on one line, and dump escapes line breaks inside strings, so
    // one call is always one line of the record.
    _writer->WriteLine(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

// These lines carry no frame number: their place among each other gives it, so every frame needs
// exactly one.
void SessionRecorder::Frame(double frameSeconds, double now) { Write({{"d", frameSeconds}, {"t", now}}); }

// The events are only read here and go on to the game unchanged.
void SessionRecorder::Pass(std::vector<engine::InputEvent>& events) {
    for (const engine::InputEvent& event : events) {
        nlohmann::json line = At("in");
        InputRecord::Write(event, line);
        Write(line);
    }
}

std::unique_ptr<IHttpTransport> SessionRecorder::Wrap(std::unique_ptr<IHttpTransport> network) {
    return std::make_unique<RecordingTransport>(std::move(network), *this);
}

// Returns the request's number, counted from 0 in sending order. The answer line repeats it as
// "n", because answers may arrive in another order than their requests.
std::uint64_t SessionRecorder::Request(const engine::HttpRequest& request) {
    nlohmann::json line = At("req");
    line["n"] = _requests;
    line["m"] = request.method == engine::HttpMethod::Post ? "POST" : "GET";
    line["url"] = request.url;
    Write(line);
    return _requests++;
}

void SessionRecorder::Answer(std::uint64_t id, const engine::HttpRequest& request,
                             const engine::HttpResponse& response) {
    nlohmann::json line = At("ans");
    line["n"] = id;
    line["status"] = response.status;
    line["headers"] = KeptHeaders(response.headers);
    line["body"] = RecordSecrets::AnswerBody(request, response);
    // The key is present only when the transfer itself failed; an HTTP error status alone does not
    // add it.
    if (response.HasTransportError()) line["error"] = response.error;
    Write(line);
}

void SessionRecorder::RecordWallClock() {
    UtcTime::SetSource([this] { return WallClock(); });
}

// Only the reads that see a new second are written; a replay answers each
// read with the latest value written for a read at or before it.
std::int64_t SessionRecorder::WallClock() {
    const std::int64_t now = UtcTime::SystemNow();
    // The first read is always written, as _lastWallClock holds nothing real yet. Reads seeing
    // 100, 100, 101 give two lines: n 0 with 100, and n 2 with 101. Testing for a change rather
    // than an increase also catches a clock set back.
    if (_wallClockReads == 0 || now != _lastWallClock) {
        nlohmann::json line = At("utc");
        line["n"] = _wallClockReads;
        line["t"] = now;
        Write(line);
        _lastWallClock = now;
    }
    // Unwritten reads count as well, since "n" is the place among all reads.
    ++_wallClockReads;
    return now;
}

void SessionRecorder::Address(const std::string& serverUrl, const std::string& connectivityCheckUrl) {
    nlohmann::json line = At("addr");
    line["url"] = serverUrl;
    line["check"] = connectivityCheckUrl;
    Write(line);
}

void SessionRecorder::Answered(std::string_view door, const std::string& answer) {
    nlohmann::json line = At("plat");
    line["door"] = door;
    line["a"] = answer;
    Write(line);
}

void SessionRecorder::Action(const nlohmann::json& command) {
    nlohmann::json line = At("act");
    line["cmd"] = command;
    Write(line);
}

// With an interval of 60 this holds at frames 60, 120 and so on. The interval must not be 0.
bool SessionRecorder::HashDue() const { return engine::Time::FrameCount() % _hashFrames == 0; }

void SessionRecorder::Checkpoint(const StateHash& hash) { WriteHash("hash", hash); }

void SessionRecorder::EndFrame() { Flush(); }

// The writer drops every line once one failed; the run plays on without its record.
void SessionRecorder::Flush() {
    _writer->Flush();
    // Good is asked after the flush, so a failure in this very flush is noticed; the flag keeps
    // the message from repeating every frame.
    if (_writer->Good() || _toldStopped) return;
    _toldStopped = true;
    engine::Log::Error("The session record " + File().string() + " stopped at frame " +
                       std::to_string(engine::Time::FrameCount()) + ": the disk takes no more of it");
}

// Only the first call writes. The "end" line marks a complete record: with it, a replay reports
// requests or platform answers beyond the recorded ones as differences.
void SessionRecorder::Finish(const StateHash& hash) {
    if (_finished) return;
    _finished = true;
    WriteHash("end", hash);
    Flush();
}

// Each part gets its own key, which lets a replay name the part that differs.
void SessionRecorder::WriteHash(std::string_view kind, const StateHash& hash) {
    nlohmann::json line = At(kind);
    for (std::size_t part = 0; part < StateHash::PART_COUNT; ++part) {
        line[std::string(StateHash::PART_NAMES[part])] = StateHash::Hex(hash.parts[part]);
    }
    Write(line);
}
