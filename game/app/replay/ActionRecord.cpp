/*
 * Turns advert, push and type commands into JSON and back, with one table giving the names for
 * both directions.
 */
#include "game/app/replay/ActionRecord.h"

#include <array>
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>

namespace {
using Kind = BotCommand::Kind;
constexpr std::array<std::pair<std::string_view, Kind>, 3> ACTIONS{
    {{"advert", Kind::Advert}, {"push", Kind::Push}, {"type", Kind::Type}}};
}  // namespace

nlohmann::json ActionRecord::Write(const BotCommand& command) {
    std::string_view kind;
    for (const auto& [name, action] : ACTIONS) {
        // A kind outside the table leaves the name empty, and Read refuses an empty name.
        if (action == command.kind) kind = name;
    }
    return {{"kind", kind}, {"name", command.name}, {"text", command.text}};
}

std::optional<BotCommand> ActionRecord::Read(const nlohmann::json& action) {
    if (!action.is_object()) return std::nullopt;
    // A missing member reads as an empty string, but one that is not a string makes value() throw,
    // so a caller has to be ready for both.
    const std::string kind = action.value("kind", "");
    for (const auto& [name, actionKind] : ACTIONS) {
        if (name != kind) continue;
        BotCommand command;
        command.kind = actionKind;
        command.name = action.value("name", "");
        command.text = action.value("text", "");
        return command;
    }
    return std::nullopt;
}
