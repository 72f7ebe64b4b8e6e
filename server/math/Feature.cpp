/*
 * Translates features to and from their text names and lists what each machine kind can be forced
 * to give, by linear search through small fixed tables. Text must match exactly, case included; an
 * unknown name or kind gives an empty result, not an error.
 */
#include "server/math/Feature.h"

#include <array>
#include <utility>

namespace slotserver::math {
namespace {

// Keep as many pairs as FEATURE_COUNT: extra ones do not compile, while missing ones would be
// filled with an empty text, which ParseFeature would then match to an empty name.
constexpr std::array<std::pair<Feature, std::string_view>, FEATURE_COUNT> NAMES{{
    {Feature::FreeSpins, "free-spins"},
    {Feature::Respin, "respin"},
    {Feature::Bonus, "bonus"},
    {Feature::BigWin, "big-win"},
    {Feature::SisterReveal, "sister-reveal"},
    {Feature::SeasonChange, "season-change"},
    {Feature::WildSpread, "wild-spread"},
    {Feature::WildMultiply, "wild-multiply"},
    {Feature::ShipTurn, "ship-turn"},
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

const std::vector<Feature>& FeaturesOf(std::string_view machineType) {
    using enum Feature;
    static const std::vector<std::pair<std::string_view, std::vector<Feature>>> byKind{
        {"AFRICA", {FreeSpins, Respin, Bonus, BigWin}},
        {"SISTERS", {FreeSpins, BigWin, SisterReveal, SeasonChange}},
        {"CARNIVAL", {FreeSpins, Bonus, BigWin, WildMultiply}},
        {"HEAVENHELL", {FreeSpins, Bonus, BigWin, WildSpread}},
        {"VIKINGS", {FreeSpins, Respin, Bonus, BigWin, ShipTurn}},
    };
    // Callers get a reference, so even the empty answer has to outlive the call.
    static const std::vector<Feature> none;
    for (const auto& [kind, features] : byKind) {
        if (kind == machineType) {
            return features;
        }
    }
    return none;
}

}  // namespace slotserver::math
