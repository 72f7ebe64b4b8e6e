#pragma once

#include <optional>
#include <string_view>

namespace slotserver::math {

// Outcomes an operator can ask the next standard spin of an account to produce.
enum class Feature { FreeSpins, Respin, Bonus, BigWin };

std::optional<Feature> ParseFeature(std::string_view name);  // "free-spins" "respin" "bonus" "big-win"
std::string_view FeatureName(Feature feature);

}  // namespace slotserver::math
