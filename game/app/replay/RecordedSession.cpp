/*
 * Rebuilds a recorded session from its lines of JSON. Load reads the file and passes the lines to
 * Parse, which takes the first as the header and gives the others to Take, where each is sorted by
 * kind into the session's lists. The first line that doesn't fit ends the load, so a caller gets a
 * complete session or none. Reasons are written to `error` without a null test, so callers must
 * pass a string.
 */
#include "game/app/replay/RecordedSession.h"

#include "engine/json/JsonDocument.h"
#include "engine/record/RecordReader.h"
#include "game/app/replay/InputRecord.h"
#include "game/app/replay/RecordFields.h"

namespace {

std::optional<StateHash> ReadHash(const nlohmann::json& line) {
    StateHash hash;
    for (std::size_t part = 0; part < StateHash::PART_COUNT; ++part) {
        const std::optional<std::uint64_t> value =
            StateHash::ParseHex(line.value(std::string(StateHash::PART_NAMES[part]), ""));
        // One unreadable part voids the whole hash, so no hash with parts left unset gets out.
        if (!value) return std::nullopt;
        hash.parts[part] = *value;
    }
    return hash;
}

engine::HttpResponse ReadResponse(const nlohmann::json& line) {
    engine::HttpResponse response;
    response.status = static_cast<long>(RecordFields::Integer(line, "status"));
    response.body = line.value("body", "");
    response.error = line.value("error", "");
    // Headers are pairs in an array, which keeps their order and repeated names. A pair that is
    // too short makes at() throw, which Parse reports as the line's reason.
    for (const nlohmann::json& header : line.value("headers", nlohmann::json::array())) {
        response.headers.emplace_back(header.at(0).get<std::string>(), header.at(1).get<std::string>());
    }
    return response;
}

}  // namespace

std::optional<RecordedSession> RecordedSession::Load(const std::filesystem::path& file, std::string* error) {
    std::string reason;
    const std::optional<std::vector<std::string>> lines = engine::RecordReader::ReadLines(file, &reason);
    if (!lines) {
        *error = reason;
        return std::nullopt;
    }
    std::optional<RecordedSession> session = Parse(*lines, &reason);
    // Parse names only the line, so the file is added here; the reason from ReadLines is passed on
    // as it is.
    if (!session) *error = file.string() + ": " + reason;
    return session;
}

std::optional<RecordedSession> RecordedSession::Parse(const std::vector<std::string>& lines, std::string* error) {
    if (lines.empty()) {
        *error = "it is empty";
        return std::nullopt;
    }
    RecordedSession session;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Copying or walking a parsed value recurses once per level.
        if (engine::JsonDocument::NestsTooDeep(lines[i])) {
            *error = "line " + std::to_string(i + 1) + ": nested deeper than " +
                std::to_string(engine::JsonDocument::MAX_DEPTH) + " levels";
            return std::nullopt;
        }
        // With exceptions turned off, text that is not JSON gives a discarded value. That is no
        // object, so the preset reason below stands.
        const nlohmann::json line = nlohmann::json::parse(lines[i], nullptr, false);
        std::string reason = "not a JSON object";
        bool taken = false;
        // RecordFields, InputRecord and the JSON library report wrong types by throwing; caught
        // here, they end in the same numbered message as a plain refusal.
        try {
            if (line.is_object()) {
                if (i == 0) {
                    std::optional<SessionHeader> header = SessionHeader::FromJson(line, &reason);
                    taken = header.has_value();
                    if (header) session.header = std::move(*header);
                } else {
                    taken = session.Take(line, &reason);
                }
            }
        } catch (const std::exception& e) {
            reason = e.what();
        }
        if (!taken) {
            *error = "line " + std::to_string(i + 1) + ": " + reason;
            return std::nullopt;
        }
    }
    return session;
}

bool RecordedSession::Take(const nlohmann::json& line, std::string* error) {
    // Frame lines carry no "k" and are told by their "d". They must be picked out first, or they
    // would fall through to the unknown kinds.
    if (line.contains("d")) {
        frames.push_back({RecordFields::Real(line, "d"), RecordFields::Real(line, "t")});
        return true;
    }
    const std::string kind = line.value("k", "");
    // Read ahead of the kinds because most of them store it; a line without "f" counts as frame 0.
    const std::uint64_t frame = RecordFields::Count(line, "f");
    if (kind == "in") {
        std::optional<engine::InputEvent> event = InputRecord::Read(line);
        if (!event) {
            *error = "an input event of an unknown kind";
            return false;
        }
        // Several events can share a frame, and they keep the order of their lines.
        inputs[frame].push_back(std::move(*event));
    } else if (kind == "req") {
        // Request numbers must run 0, 1, 2 and so on, so that a request's number is also its index
        // in `requests`. After two requests only n = 2 is accepted.
        if (RecordFields::Count(line, "n") != requests.size()) {
            *error = "a request out of order";
            return false;
        }
        requests.push_back({frame, line.value("m", ""), line.value("url", "")});
    } else if (kind == "ans") {
        // An answer carries the number of its request, because answers need not come in the order
        // of the requests.
        answers.push_back({frame, RecordFields::Count(line, "n"), ReadResponse(line)});
    } else if (kind == "addr") {
        addresses.push_back({frame, line.value("url", ""), line.value("check", "")});
    } else if (kind == "utc") {
        wallClock.push_back({RecordFields::Count(line, "n"), RecordFields::Integer(line, "t")});
    } else if (kind == "plat") {
        platform.push_back({frame, line.value("door", ""), line.value("a", "")});
    } else if (kind == "act") {
        // The command stays as JSON here and is not checked; a missing one becomes an empty
        // object.
        actions.push_back({frame, line.value("cmd", nlohmann::json::object())});
    } else if (kind == "hash" || kind == "end") {
        const std::optional<StateHash> hash = ReadHash(line);
        if (!hash) {
            *error = "a state hash without all its parts";
            return false;
        }
        if (kind == "end") {
            // Kept apart from the checks, and a later end line replaces an earlier one. Parse does
            // not ask for an end, so a record without one loads too.
            end = Check{frame, *hash};
        } else {
            checks.push_back({frame, *hash});
        }
    } else {
        *error = "a line of unknown kind '" + kind + "'";
        return false;
    }
    return true;
}
