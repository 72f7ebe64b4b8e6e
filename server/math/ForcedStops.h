#pragma once

#include "server/math/Feature.h"
#include "server/math/ReelSet.h"
#include "server/math/View.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace slotserver::math {

// Stop offsets of the standard strips known to produce each feature, found
// once at load, so that a forced spin is a genuine outcome of the strips. Also
// keeps one outcome without any win for the record of a never-played machine.
class ForcedStops {
public:
    using Offsets = std::array<uint16_t, MAX_REELS>;
    static constexpr unsigned QUIET = 1u << 4;  // no win, no feature
    static constexpr unsigned Bit(Feature feature) { return 1u << static_cast<unsigned>(feature); }

    // `classify` answers the Bit()s of the features a view produces, or QUIET.
    // Throws ModelError when a feature is not found among the scanned stops.
    ForcedStops(const ReelSet& reels, const std::function<unsigned(const View&)>& classify,
                const std::string& fileName);

    const Offsets& Pick(Feature feature, Random& random) const;
    const Offsets& Quiet() const { return _quiet; }

private:
    std::array<std::vector<Offsets>, 4> _byFeature;
    Offsets _quiet{};
};

}  // namespace slotserver::math
