#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "engine/input/InputEvent.h"

// An input event as a session record keeps it, and back.
class InputRecord {
public:
    static void Write(const engine::InputEvent& event, nlohmann::json& line);
    // None when the line is not an input event this build knows; RecordFields::Bad
    // for a member of the wrong kind.
    static std::optional<engine::InputEvent> Read(const nlohmann::json& line);
};
