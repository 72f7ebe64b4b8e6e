#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/net/HttpResponse.h"
#include "engine/time/ReplayClock.h"
#include "game/app/replay/SessionHeader.h"
#include "game/app/replay/StateHash.h"

// A session record read back whole, sorted by what a replay needs. Frames are
// counted from 1, as the engine counts them.
struct RecordedSession {
    struct Request {
        std::uint64_t frame = 0;
        std::string method;
        std::string url;
    };
    struct Answer {
        std::uint64_t frame = 0;
        std::uint64_t request = 0;
        engine::HttpResponse response;
    };
    struct Address {
        std::uint64_t frame = 0;  // taken up before the frame after this one
        std::string serverUrl;
        std::string connectivityCheckUrl;
    };
    struct WallClock {
        std::uint64_t read = 0;  // from this read of the wall clock on
        std::int64_t seconds = 0;
    };
    struct Action {
        std::uint64_t frame = 0;  // done after this frame
        nlohmann::json command;
    };
    struct PlatformAnswer {
        std::uint64_t frame = 0;
        std::string door;
        std::string answer;
    };
    struct Check {
        std::uint64_t frame = 0;
        StateHash hash;
    };

    SessionHeader header;
    std::vector<engine::ReplayClock::Frame> frames;
    std::map<std::uint64_t, std::vector<engine::InputEvent>> inputs;
    std::vector<Request> requests;  // in the order sent; the index is the request's number
    std::vector<Answer> answers;  // in the order delivered
    std::vector<Address> addresses;
    std::vector<WallClock> wallClock;
    std::vector<Action> actions;
    std::vector<PlatformAnswer> platform;  // in the order given
    std::vector<Check> checks;
    std::optional<Check> end;  // none when the run died before its end

    // The frame the replay ends after.
    std::uint64_t LastFrame() const { return end ? end->frame : frames.size(); }

    // None, with the reason (and the line), when the file cannot be read or is not a session record.
    static std::optional<RecordedSession> Load(const std::filesystem::path& file, std::string* error);
    static std::optional<RecordedSession> Parse(const std::vector<std::string>& lines, std::string* error);

private:
    bool Take(const nlohmann::json& line, std::string* error);
};
