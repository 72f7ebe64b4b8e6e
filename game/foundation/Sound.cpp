/*
 * Turns sound and music values into text names, sounds through a table indexed by the enum's
 * number.
 */
#include "game/foundation/Sound.h"

#include <array>

namespace {

// Order must follow the Sound values: index 4, "ReelStop", serves ReelStop = 4.
constexpr std::array<std::string_view, 18> SOUND_NAMES{
    "WelcomeMassage", "PaytableOpen", "BetIncrease", "BetDecrease", "ReelStop",      "Win",
    "Freespins",      "BonusGame",    "BigWin",      "Lions",       "CardTurn",      "SistersShow",
    "SeasonSummer",   "SeasonWinter", "RunBonus",    "ShipRespins", "VikingRespins", "ReelStart"};

}  // namespace

std::string_view SoundName(Sound sound) {
    // A negative value wraps to a huge index, so one comparison guards both ends.
    const auto index = static_cast<std::size_t>(sound);
    return index < SOUND_NAMES.size() ? SOUND_NAMES[index] : "Unknown";
}

std::string_view MusicName(Music music) { return music == Music::BackgroundMusic ? "BackgroundMusic" : "Unknown"; }
