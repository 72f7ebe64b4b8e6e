#pragma once

#include <optional>
#include <string>
#include <string_view>

struct SlotsData;

// The machine being played, between the scene it is opened as and the
// server's id of it.
class GameData {
public:
    static constexpr const char* CURRENT_SLOT = "CurrentSlot";

    // The stored preference CURRENT_SLOT: the scene name of the machine last
    // opened, "" when none ever was. Only SceneController writes it.
    static std::string CurrentSlot();
    static void SetCurrentSlot(std::string_view sceneName);

    // The server's id of CurrentSlot in ServerInfo's slot list.
    static int SlotID();
    // A machine scene's name in the server's slot list ("HEAVENHELL" is
    // "Heaven&Hell"); none for any other scene.
    static std::optional<std::string_view> ServerName(std::string_view sceneName);
    // The id of the named scene's machine in `slots`: 0 for a scene that is no
    // machine (without a lookup) and when the list has no such name.
    static int SlotID(std::string_view sceneName, const std::optional<SlotsData>& slots);
};
