/*
 * Turns a request's JSON text into a map of strings that endpoints query by member name.
 */
#include "server/api/RequestBody.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "server/core/ApiError.h"

namespace slotserver {

RequestBody RequestBody::Parse(std::string_view text) {
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    // Unreadable JSON arrives here as a discarded value, not as an exception, so this check
    // refuses it too.
    if (!parsed.is_object()) throw ApiError(400, "the body is not a JSON object");
    RequestBody body;
    for (const auto& [name, value] : parsed.items()) {
        if (!value.is_string()) throw ApiError(400, "a member is not a string");
        body._members.emplace(name, value.get<std::string>());
    }
    return body;
}

const std::string& RequestBody::Required(const std::string& name) const {
    const auto found = _members.find(name);
    if (found == _members.end()) throw ApiError(400, "member \"" + name + "\" is missing");
    return found->second;
}

// from_chars takes no leading space or plus sign, so "-5" passes while "+5", "5x" and a number
// beyond int are refused.
int RequestBody::ParseInt(const std::string& text, const char* what) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        throw ApiError(400, std::string(what) + " is not a whole number");
    }
    return value;
}

}  // namespace slotserver
