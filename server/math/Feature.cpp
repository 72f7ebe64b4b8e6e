#include "server/math/Feature.h"

#include <array>
#include <utility>

namespace slotserver::math {
namespace {

constexpr std::array<std::pair<Feature, std::string_view>, 4> NAMES{{
    {Feature::FreeSpins, "free-spins"},
    {Feature::Respin, "respin"},
    {Feature::Bonus, "bonus"},
    {Feature::BigWin, "big-win"},
}};

}  // namespace

std::optional<Feature> ParseFeature(std::string_view name) {
    for (const auto& [feature, text] : NAMES) {
        if (text == name) {
            return feature;
        }
    }
    return std::nullopt;
}

std::string_view FeatureName(Feature feature) {
    for (const auto& [candidate, text] : NAMES) {
        if (candidate == feature) {
            return text;
        }
    }
    return {};
}

}  // namespace slotserver::math
