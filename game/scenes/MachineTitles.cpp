/*
 * Looks up a machine's display title by an exact, case-sensitive match.
 */
#include "game/scenes/MachineTitles.h"

#include <array>
#include <string_view>
#include <utility>

std::string MachineTitles::Of(const std::string& sceneName) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> TITLES{{
        {"AFRICA", "Africa"},
        {"VIKINGS", "Vikings"},
        {"SISTERS", "Sisters"},
        {"CARNIVAL", "Carnival"},
        {"HEAVENHELL", "Heaven & Hell"},
    }};
    for (const auto& [scene, title] : TITLES) {
        if (scene == sceneName) return std::string(title);
    }
    // An unlisted name comes back unchanged, so a new machine shows its scene name until it gets a
    // row.
    return sceneName;
}
