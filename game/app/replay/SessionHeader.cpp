#include "game/app/replay/SessionHeader.h"

#include <nlohmann/json.hpp>

namespace {
constexpr const char* KIND = "session";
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
    if (!line.is_object() || line.value("k", "") != KIND) {
        *error = "it does not start with a session line";
        return std::nullopt;
    }
    if (line.value("format", 0) != FORMAT) {
        *error = "its layout " + std::to_string(line.value("format", 0)) + " is not this build's (" +
            std::to_string(FORMAT) + ")";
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
    header.hashFrames = line.value("hashFrames", DEFAULT_HASH_FRAMES);
    if (header.hashFrames < 1 || header.hashFrames > MAX_HASH_FRAMES) {
        *error = "its hash interval " + std::to_string(header.hashFrames) + " is out of range";
        return std::nullopt;
    }
    return header;
}
