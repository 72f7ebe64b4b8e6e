#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace slotserver::math {

// Outcomes an operator can ask the next standard spin of an account to produce.
// The first four are common; the others belong to one machine each.
enum class Feature { FreeSpins, Respin, Bonus, BigWin, SisterReveal, SeasonChange, WildSpread, WildMultiply, ShipTurn };
inline constexpr int FEATURE_COUNT = 9;

// "free-spins" "respin" "bonus" "big-win" "sister-reveal" "season-change" "wild-spread" "wild-multiply" "ship-turn"
std::optional<Feature> ParseFeature(std::string_view name);
std::string_view FeatureName(Feature feature);
// The features a machine kind can be forced to produce; empty for an unknown kind.
const std::vector<Feature>& FeaturesOf(std::string_view machineType);

}  // namespace slotserver::math
