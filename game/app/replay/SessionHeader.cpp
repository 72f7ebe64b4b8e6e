/*
 * Turns the header into the record's first line and back. Optional parts are left out of the line
 * when absent, so reading can tell missing preferences from empty ones. Reading checks the kind,
 * then the format, and only then the fields.
 */
#include "game/app/replay/SessionHeader.h"

#include <nlohmann/json.hpp>

#include "game/app/replay/RecordFields.h"

namespace {
constexpr const char* KIND = "session";
// The largest interval FromJson accepts, inclusive; ToJson does not check it.
constexpr int MAX_HASH_FRAMES = 36000;
}  // namespace

nlohmann::json SessionHeader::ToJson() const {
    nlohmann::json line{{"k", KIND},         {"format", FORMAT},     {"version", version},
                        {"args", arguments}, {"settings", settings}, {"hashFrames", hashFrames}};
    if (preferences) line["preferences"] = *preferences;
    if (tokens) {
        line["tokens"] = {{"address", tokens->address}, {"work", tokens->workValid}, {"refresh", tokens->refreshValid}};
    }
    return line;
}

std::optional<SessionHeader> SessionHeader::FromJson(const nlohmann::json& line, std::string* error) {
    // The object test must come first, since value() throws on any other kind of JSON.
    if (!line.is_object() || line.value("k", "") != KIND) {
        *error = "it does not start with a session line";
        return std::nullopt;
    }
    const std::int64_t format = RecordFields::Integer(line, "format");
    if (format != FORMAT) {
        *error = "its layout " + std::to_string(format) + " is not this build's (" + std::to_string(FORMAT) + ")";
        return std::nullopt;
    }
    SessionHeader header;
    header.version = line.value("version", "");
    header.arguments = line.value("args", std::vector<std::string>{});
    header.settings = line.value("settings", "{}");
    if (line.contains("preferences")) header.preferences = line.at("preferences").get<std::string>();
    if (line.contains("tokens")) {
        const nlohmann::json& tokens = line.at("tokens");
        header.tokens = Tokens{tokens.value("address", ""), tokens.value("work", ""), tokens.value("refresh", "")};
    }
    // The range is checked on 64 bits before narrowing: 4294967356 cast straight to a 32-bit int
    // would pass as 60. Zero is refused too, as the recorder divides by the interval.
    const std::int64_t hashFrames = RecordFields::Integer(line, "hashFrames", DEFAULT_HASH_FRAMES);
    if (hashFrames < 1 || hashFrames > MAX_HASH_FRAMES) {
        *error = "its hash interval " + std::to_string(hashFrames) + " is out of range";
        return std::nullopt;
    }
    header.hashFrames = static_cast<int>(hashFrames);
    return header;
}
