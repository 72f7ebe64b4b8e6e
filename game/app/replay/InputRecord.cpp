/*
 * Writes an input event into a JSON line and reads it back. The name under "e" decides which other
 * members belong to the line: the text, the key's number, or a position for the pointer kinds.
 * Write only adds its members to the line it is given, so the caller can put its own beside them.
 */
#include "game/app/replay/InputRecord.h"

#include <array>
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>

#include "game/app/replay/RecordFields.h"

namespace {

using Kind = engine::InputEvent::Kind;

// A mouse's move is kept as its own kind: it hovers, a finger's does not.
constexpr std::array<std::pair<std::string_view, Kind>, 6> KINDS{{{"down", Kind::PointerDown},
                                                                  {"move", Kind::PointerMove},
                                                                  {"up", Kind::PointerUp},
                                                                  {"leave", Kind::PointerLeave},
                                                                  {"text", Kind::Text},
                                                                  {"key", Kind::Key}}};
// Kept out of KINDS because it shares PointerMove with "move", and a kind there must have a single
// name.
constexpr std::string_view HOVER = "hover";

std::string_view KindName(const engine::InputEvent& event) {
    // Must come before the table, which would call a hovering move "move" and lose the difference.
    if (event.kind == Kind::PointerMove && event.hovers) return HOVER;
    for (const auto& [name, kind] : KINDS) {
        if (kind == event.kind) return name;
    }
    return {};
}

}  // namespace

void InputRecord::Write(const engine::InputEvent& event, nlohmann::json& line) {
    line["e"] = KindName(event);
    switch (event.kind) {
        case Kind::Text:
            line["text"] = event.text;
            break;
        case Kind::Key:
            // Keys are kept by number, so renumbering engine::Key would change what existing
            // records mean.
            line["key"] = static_cast<int>(event.key);
            break;
        default:
            line["x"] = event.position.x;
            line["y"] = event.position.y;
    }
}

std::optional<engine::InputEvent> InputRecord::Read(const nlohmann::json& line) {
    const std::string name = line.value("e", "");
    engine::InputEvent event;
    if (name == HOVER) {
        // The empty position is a placeholder: a hover is neither text nor key, so the last branch
        // below fills it in.
        event = engine::InputEvent::Hover({});
    } else {
        bool known = false;
        for (const auto& [kindName, kind] : KINDS) {
            if (kindName == name) {
                event.kind = kind;
                known = true;
            }
        }
        if (!known) return std::nullopt;
    }
    if (event.kind == Kind::Text) {
        event.text = line.value("text", "");
    } else if (event.kind == Kind::Key) {
        const std::int64_t key = RecordFields::Integer(line, "key", -1);
        // A missing key reads as -1 and is refused here. The range is checked before the cast,
        // with Escape as the highest number taken; a key numbered above it would need a new bound.
        if (key < 0 || key > static_cast<int>(engine::Key::Escape)) return std::nullopt;
        event.key = static_cast<engine::Key>(key);
    } else {
        event.position = {RecordFields::Coordinate(line, "x"), RecordFields::Coordinate(line, "y")};
    }
    return event;
}
