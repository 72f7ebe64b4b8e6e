#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "game/app/BotScript.h"

// A bot command that acts on the game other than through its input (advert,
// push, type) as a session record keeps it, and back.
class ActionRecord {
public:
    static nlohmann::json Write(const BotCommand& command);
    // None for anything but such a command.
    static std::optional<BotCommand> Read(const nlohmann::json& action);
};
