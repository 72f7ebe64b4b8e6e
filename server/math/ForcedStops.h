#pragma once

#include "server/math/Feature.h"
#include "server/math/LineWins.h"
#include "server/math/ReelSet.h"
#include "server/math/View.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace slotserver::math {

// Stop offsets of a mode's strips known to produce each feature, found once at
// load, so that a forced spin is a genuine outcome of the strips. The standard
// strips also keep one outcome without any win for the record of a
// never-played machine.
class ForcedStops {
public:
    using Offsets = std::array<uint16_t, MAX_REELS>;
    static constexpr unsigned QUIET = 1u << 31;  // no win, no feature
    static constexpr unsigned Bit(Feature feature) { return 1u << static_cast<unsigned>(feature); }
    // How a spin without features classifies by its line pays: QUIET without a
    // win, big-win from `bigWinFactor` bets on, otherwise nothing.
    static unsigned LineKind(const LineWins& wins, int bigWinFactor, int lineCount) {
        if (wins.totalCoef == 0) {
            return QUIET;
        }
        return wins.totalCoef >= static_cast<int64_t>(bigWinFactor) * lineCount ? Bit(Feature::BigWin) : 0u;
    }

    // `classify` answers the Bit()s of the features a view produces, or QUIET.
    // Throws ModelError when one of `wanted` is not found among the scanned
    // stops (or, on the standard strips, no stops without a win).
    ForcedStops(const ReelSet& reels, const std::function<unsigned(const View&)>& classify, const std::string& fileName,
                const std::vector<Feature>& wanted = {Feature::FreeSpins, Feature::Respin, Feature::Bonus,
                                                      Feature::BigWin},
                std::string_view mode = MODE_STANDARD);

    bool Has(Feature feature) const { return !_byFeature[static_cast<size_t>(feature)].empty(); }
    const Offsets& Pick(Feature feature, Random& random) const;  // only a feature it Has()
    const Offsets& Quiet() const { return _quiet; }

private:
    std::array<std::vector<Offsets>, FEATURE_COUNT> _byFeature;
    Offsets _quiet{};
};

}  // namespace slotserver::math
