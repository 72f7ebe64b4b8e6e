/*
 * Both readers pass their text through ReadObject, which checks the size, the syntax and that the
 * top level is an object, and sets `error` when one fails. Absent optional texts become empty
 * strings rather than failures.
 */
#include "game/services/social/GraphAnswers.h"

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

std::optional<json> ReadObject(std::string_view text, std::string& error) {
    // Tested before parsing, so an oversized answer costs no parse; exactly 1048576 bytes still
    // passes.
    if (text.size() > GraphAnswers::MAX_ANSWER_BYTES) {
        error = "the answer is longer than " + std::to_string(GraphAnswers::MAX_ANSWER_BYTES) + " bytes";
        return std::nullopt;
    }
    // With exceptions turned off, a syntax error gives a discarded value, which is_object()
    // rejects just as it does arrays and plain values.
    json value = json::parse(text, nullptr, false);
    if (!value.is_object()) {
        error = "the answer is not a JSON object";
        return std::nullopt;
    }
    return value;
}

std::string TextMember(const json& object, const char* key) {
    const auto member = object.find(key);
    // The type is tested first because get<std::string>() throws on other types; an "email" of
    // null therefore reads as empty.
    return member != object.end() && member->is_string() ? member->get<std::string>() : std::string();
}

}  // namespace

std::optional<GraphAnswers::NameAndEmail> GraphAnswers::ReadNameAndEmail(std::string_view text, std::string& error) {
    const std::optional<json> me = ReadObject(text, error);
    if (!me) return std::nullopt;
    return NameAndEmail{TextMember(*me, "first_name"), TextMember(*me, "email")};
}

std::optional<std::vector<platform::SocialFriend>> GraphAnswers::ReadFriends(std::string_view text,
                                                                             std::string& error) {
    const std::optional<json> answer = ReadObject(text, error);
    if (!answer) return std::nullopt;
    const auto data = answer->find("data");
    if (data == answer->end() || !data->is_array()) {
        error = "the answer holds no \"data\" list";
        return std::nullopt;
    }
    std::vector<platform::SocialFriend> friends;
    for (const json& item : *data) {
        // The cap counts friends kept, not items visited, so skipped items do not use it up.
        if (friends.size() == MAX_FRIENDS) break;
        if (!item.is_object() || !item.contains("id") || !item["id"].is_string()) continue;
        friends.push_back({item["id"].get<std::string>(), TextMember(item, "name")});
    }
    return friends;
}
