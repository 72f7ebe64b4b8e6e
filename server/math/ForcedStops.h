#pragma once

#include "server/math/Feature.h"
#include "server/math/LineWins.h"
#include "server/math/ReelSet.h"
#include "server/math/View.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace slotserver::math {

// Stop offsets of a mode's strips known to produce each feature and no other,
// so that a forced spin is a genuine outcome of the strips. The scan for them takes a
// good part of a second per machine and only forced spins need it: it runs at
// the first such spin (or Build()), once, whichever thread asks. The standard
// strips also keep one outcome without any win for the record of a
// never-played machine, found at construction (the first few stops give it).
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

    // `classify` answers the Bit()s of the features a view produces, or QUIET;
    // it and `reels` must outlive this. Throws ModelError when the standard
    // strips give no stops without a win.
    ForcedStops(const ReelSet& reels, std::function<unsigned(const View&)> classify, std::string fileName,
                std::vector<Feature> wanted = {Feature::FreeSpins, Feature::Respin, Feature::Bonus, Feature::BigWin},
                std::string_view mode = MODE_STANDARD);
    ForcedStops(const ForcedStops&) = delete;
    ForcedStops& operator=(const ForcedStops&) = delete;

    // Has, Pick and Build scan first when not yet done, and throw ModelError
    // when one of `wanted` is not found among the scanned stops.
    bool Has(Feature feature) const { return !Found(feature).empty(); }
    const Offsets& Pick(Feature feature, Random& random) const;  // only a feature it Has()
    void Build() const { ScanOnce(); }
    bool Built() const { return _built.load(std::memory_order_acquire); }
    const Offsets& Quiet() const { return _quiet; }

private:
    const std::vector<Offsets>& Found(Feature feature) const;
    void ScanOnce() const;
    void Scan() const;
    void FindQuiet();

    const ReelSet& _reels;
    std::function<unsigned(const View&)> _classify;
    std::string _fileName;
    std::vector<Feature> _wanted;
    std::string _mode;
    Offsets _quiet{};
    mutable std::once_flag _scanned;
    mutable std::atomic<bool> _built{false};
    mutable std::array<std::vector<Offsets>, FEATURE_COUNT> _byFeature;
};

}  // namespace slotserver::math
