#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace slotserver::math {

// Names of the reel modes; a spin result's currMode is one of them and the
// slot record's reelsMap keys are the machine type followed by "_" and one.
inline constexpr std::string_view MODE_STANDARD = "STANDARD";
inline constexpr std::string_view MODE_FREESPINS = "FREESPINS";
inline constexpr std::string_view MODE_RESPINS = "RESPINS";
inline constexpr std::string_view MODE_BONUS = "BONUS";

inline constexpr int WILD_ICON = 99;
inline constexpr int SCATTER_ICON = 55;
inline constexpr int BONUS_ICON = 77;
inline constexpr int MAX_ICON_ID = 99;  // icon ids run from 1 to 99
inline constexpr int MAX_REELS = 6;
inline constexpr int MAX_ROWS = 8;
inline constexpr int MAX_LINES = 64;
inline constexpr size_t MAX_ANYWHERE_PAYS = 16;  // entries of the pay row of 55 or 77
inline constexpr size_t MAX_STRIP_LENGTH = 65535;  // stop offsets travel as 16 bits

using Strip = std::vector<int>;
using ReelStrips = std::vector<Strip>;

// One machine's data as its model file states it, checked for consistency at
// load. Machine-specific parameters stay as JSON text for the machine's own
// class to read and check.
struct MachineModel {
    std::string fileName;  // "africa.json": named in every load error
    std::string type;  // "AFRICA"
    int version = 1;
    std::string side;
    std::string description;
    double declaredRtp = 0;  // per cent, as the machine's sheet states it; 0 = none
    std::vector<int> rows;  // rows shown per reel
    std::vector<int> bets;  // offered bets; the first is the starting bet
    std::vector<std::vector<int>> lines;  // per line, the row taken on each reel
    std::map<int, std::vector<int>> pays;  // icon -> coefficient for 1, 2, ... matching icons
    std::map<std::string, ReelStrips> reels;  // mode name -> one strip per reel (BONUS: the machine's
                                              // bonus-game material, any number of strips)
    std::vector<int> field;
    std::vector<int> bonusLineNumbers;
    std::string featuresJson = "{}";  // the "features" object, as text

    int ReelCount() const { return static_cast<int>(rows.size()); }
    const ReelStrips& Strips(std::string_view mode) const;

    // Parses and checks a model file's text; throws ModelError naming fileName and the field.
    static MachineModel Parse(const std::string& text, const std::string& fileName);
};

}  // namespace slotserver::math
