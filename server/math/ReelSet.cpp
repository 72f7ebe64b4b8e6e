#include "server/math/ReelSet.h"

namespace slotserver::math {
namespace {

// Reels needed before the pair tables help: two from each end.
constexpr int MIN_REELS_FOR_PAIRS = 4;

bool PaysAlone(const MachineModel& model, int icon)
{
    const auto found = model.pays.find(icon);
    return found != model.pays.end() && !found->second.empty() && found->second[0] > 0;
}

} // namespace

ReelSet::ReelSet(const MachineModel& model, std::string_view mode) : _reelCount(model.ReelCount())
{
    const ReelStrips& strips = model.Strips(mode);
    for (int reel = 0; reel < _reelCount; ++reel) {
        const Strip& strip = strips[reel];
        _rows[reel] = model.rows[reel];
        _lengths[reel] = static_cast<uint32_t>(strip.size());
        auto& unrolled = _unrolled[reel];
        for (size_t i = 0; i < strip.size() + static_cast<size_t>(_rows[reel]); ++i) {
            unrolled.push_back(static_cast<uint8_t>(strip[i % strip.size()]));
        }
        for (size_t offset = 0; offset < strip.size(); ++offset) {
            Window window;
            for (int row = 0; row < _rows[reel]; ++row) {
                window.scatters += unrolled[offset + row] == SCATTER_ICON ? 1 : 0;
                window.bonusIcons += unrolled[offset + row] == BONUS_ICON ? 1 : 0;
            }
            _windows[reel].push_back(window);
        }
    }
    if (_reelCount >= MIN_REELS_FOR_PAIRS) {
        _leftPairs = PairTable(model, 0, 1);
        _rightPairs = PairTable(model, _reelCount - 1, _reelCount - 2);
    }
}

std::vector<uint64_t> ReelSet::PairTable(const MachineModel& model, int outer, int inner) const
{
    std::vector<uint64_t> table(static_cast<size_t>(_lengths[outer]) * _lengths[inner], 0);
    for (uint32_t outerOffset = 0; outerOffset < _lengths[outer]; ++outerOffset) {
        for (uint32_t innerOffset = 0; innerOffset < _lengths[inner]; ++innerOffset) {
            uint64_t mask = 0;
            for (size_t line = 0; line < model.lines.size(); ++line) {
                const int a = _unrolled[outer][outerOffset + model.lines[line][outer]];
                const int b = _unrolled[inner][innerOffset + model.lines[line][inner]];
                if (a == b || a == WILD_ICON || b == WILD_ICON || PaysAlone(model, a)) {
                    mask |= 1ULL << line;
                }
            }
            table[outerOffset * _lengths[inner] + innerOffset] = mask;
        }
    }
    return table;
}

void ReelSet::Spin(Random& random, View& view) const
{
    std::array<uint16_t, MAX_REELS> offsets{};
    for (int reel = 0; reel < _reelCount; ++reel) {
        offsets[reel] = static_cast<uint16_t>(random.Below(_lengths[reel]));
    }
    Stop(offsets, view);
}

void ReelSet::Stop(const std::array<uint16_t, MAX_REELS>& offsets, View& view) const
{
    view.offsets = offsets;
    view.scatters = 0;
    view.bonusIcons = 0;
    for (int reel = 0; reel < _reelCount; ++reel) {
        const uint8_t* from = _unrolled[reel].data() + offsets[reel];
        for (int row = 0; row < _rows[reel]; ++row) {
            view.cells[View::Cell(reel, row)] = from[row];
        }
        const Window& window = _windows[reel][offsets[reel]];
        view.scatters += window.scatters;
        view.bonusIcons += window.bonusIcons;
    }
    if (_leftPairs.empty()) {
        view.leftCandidates = view.rightCandidates = ~0ULL;
        return;
    }
    const int last = _reelCount - 1;
    view.leftCandidates = _leftPairs[offsets[0] * _lengths[1] + offsets[1]];
    view.rightCandidates = _rightPairs[offsets[last] * _lengths[last - 1] + offsets[last - 1]];
}

} // namespace slotserver::math
