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

ForcedStops::ForcedStops(const ReelSet& reels, std::function<unsigned(const View&)> classify, std::string fileName,
                         std::vector<Feature> wanted, std::string_view mode)
    : _reels(reels),
      _classify(std::move(classify)),
      _fileName(std::move(fileName)),
      _wanted(std::move(wanted)),
      _mode(mode) {
    // `_classify` already runs during construction, so an owner must declare the members it uses
    // before this one.
    if (_mode == MODE_STANDARD) {
        FindQuiet();
    }
}

// The first quiet stops of the fixed scan, as the full scan would meet them.
void ForcedStops::FindQuiet() {
    Random scan(SCAN_SEED);
    View view;
    for (uint64_t i = 0; i < MAX_SCANNED; ++i) {
        _reels.Spin(scan, view);
        if ((_classify(view) & QUIET) != 0) {
            _quiet = view.offsets;
            return;
        }
    }
    throw ModelError(_fileName + ": reels.STANDARD: no stops found without a win");
}

void ForcedStops::ScanOnce() const {
    // A scan that throws leaves the flag unset: the next caller meets the same error.
    std::call_once(_scanned, [this] { Scan(); });
}

void ForcedStops::Scan() const {
    Random scan(SCAN_SEED);
    View view;
    const auto complete = [&] {
        return std::all_of(_wanted.begin(), _wanted.end(), [&](Feature feature) {
            return _byFeature[static_cast<size_t>(feature)].size() >= WANTED_PER_FEATURE;
        });
    };
    for (uint64_t i = 0; i < MAX_SCANNED && !complete(); ++i) {
        _reels.Spin(scan, view);
        // Stops kept for a feature show that feature alone: a forced bonus
        // that also gave free spins would not be what the operator asked for.
        const unsigned kinds = _classify(view) & ~QUIET;
        for (const Feature feature : _wanted) {
            auto& list = _byFeature[static_cast<size_t>(feature)];
            if (kinds == Bit(feature) && list.size() < WANTED_PER_FEATURE) {
                list.push_back(view.offsets);
            }
        }
    }
    for (const Feature feature : _wanted) {
        if (_byFeature[static_cast<size_t>(feature)].empty()) {
            for (auto& list : _byFeature) {
                list.clear();
            }
            throw ModelError(_fileName + ": reels." + _mode + ": no stops found that give " +
                             std::string(FeatureName(feature)));
        }
    }
    _built.store(true, std::memory_order_release);
}

const std::vector<ForcedStops::Offsets>& ForcedStops::Found(Feature feature) const {
    ScanOnce();
    return _byFeature[static_cast<size_t>(feature)];
}

const ForcedStops::Offsets& ForcedStops::Pick(Feature feature, Random& random) const {
    // A feature outside `_wanted` has an empty list and so no index to draw, hence the need for
    // Has first.
    const auto& list = Found(feature);
    return list[random.Below(static_cast<uint32_t>(list.size()))];
}

}  // namespace slotserver::math
