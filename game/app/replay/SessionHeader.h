#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

// The first line of a session record: what the run started from. With the
// inputs and answers after it, this is all a replay needs.
struct SessionHeader {
    // The record's own layout; a replay refuses another.
    static constexpr int FORMAT = 1;
    static constexpr int DEFAULT_HASH_FRAMES = 60;

    struct Tokens {
        std::string address;
        std::string workValid;
        std::string refreshValid;
    };

    std::string version;  // the build that recorded it
    // The command line, less what only the recording run needed (--record,
    // --script, --exit-after, --screenshot-dir, --data-dir).
    std::vector<std::string> arguments;
    std::string settings;  // the settings' text, secrets blanked
    std::optional<std::string> preferences;  // the shared preferences as the run found them
    std::optional<Tokens> tokens;  // the kept token pair's address and validity; its ids are not kept
    int hashFrames = DEFAULT_HASH_FRAMES;  // a state hash every that many frames

    nlohmann::json ToJson() const;
    // None, with the reason, for a line that is not such a header.
    static std::optional<SessionHeader> FromJson(const nlohmann::json& line, std::string* error);
};
