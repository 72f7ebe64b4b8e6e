#include "server/math/ForcedStops.h"

#include "server/math/ModelError.h"

#include <algorithm>

namespace slotserver::math {
namespace {

// A fixed scan: the same model always yields the same lists.
constexpr uint64_t SCAN_SEED = 0x5eed0f0bceedULL;
constexpr uint64_t MAX_SCANNED = 1u << 21;
constexpr size_t WANTED_PER_FEATURE = 512;

}  // namespace

ForcedStops::ForcedStops(const ReelSet& reels, const std::function<unsigned(const View&)>& classify,
                         const std::string& fileName, const std::vector<Feature>& wanted, std::string_view mode) {
    const bool needQuiet = mode == MODE_STANDARD;
    Random scan(SCAN_SEED);
    View view;
    bool quietFound = false;
    const auto complete = [&] {
        return (quietFound || !needQuiet) && std::all_of(wanted.begin(), wanted.end(), [&](Feature feature) {
                   return _byFeature[static_cast<size_t>(feature)].size() >= WANTED_PER_FEATURE;
               });
    };
    for (uint64_t i = 0; i < MAX_SCANNED && !complete(); ++i) {
        reels.Spin(scan, view);
        const unsigned kinds = classify(view);
        if ((kinds & QUIET) != 0 && !quietFound) {
            _quiet = view.offsets;
            quietFound = true;
        }
        for (const Feature feature : wanted) {
            auto& list = _byFeature[static_cast<size_t>(feature)];
            if ((kinds & Bit(feature)) != 0 && list.size() < WANTED_PER_FEATURE) {
                list.push_back(view.offsets);
            }
        }
    }
    for (const Feature feature : wanted) {
        if (_byFeature[static_cast<size_t>(feature)].empty()) {
            throw ModelError(fileName + ": reels." + std::string(mode) + ": no stops found that give " +
                             std::string(FeatureName(feature)));
        }
    }
    if (needQuiet && !quietFound) {
        throw ModelError(fileName + ": reels.STANDARD: no stops found without a win");
    }
}

const ForcedStops::Offsets& ForcedStops::Pick(Feature feature, Random& random) const {
    const auto& list = _byFeature[static_cast<size_t>(feature)];
    return list[random.Below(static_cast<uint32_t>(list.size()))];
}

}  // namespace slotserver::math
