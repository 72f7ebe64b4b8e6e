#include "server/math/ReelSet.h"

#include "server/math/LineEvaluator.h"

#include <algorithm>

namespace slotserver::math {
namespace {

constexpr size_t MAX_TABLE_ENTRIES = 1u << 17;

}  // namespace

ReelSet::ReelSet(const MachineModel& model, std::string_view mode) : _reelCount(model.ReelCount()) {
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
                window.present |= View::PresenceBit(unrolled[offset + row]);
            }
            _windows[reel].push_back(window);
        }
    }
    for (const int depth : {3, 2}) {
        if (_reelCount < depth || !_leftReels.empty() || model.lines.size() > 32) {
            continue;
        }
        size_t entries = 1;
        for (int reel = 0; reel < depth; ++reel) {
            entries *= std::max(_lengths[reel], _lengths[_reelCount - 1 - reel]);
        }
        if (entries > MAX_TABLE_ENTRIES) {
            continue;
        }
        for (int reel = 0; reel < depth; ++reel) {
            _leftReels.push_back(reel);
            _rightReels.push_back(_reelCount - 1 - reel);
        }
        _leftTable = PrefixTable(model, _leftReels);
        _rightTable = PrefixTable(model, _rightReels);
    }
}

size_t ReelSet::PrefixIndex(const std::array<uint16_t, MAX_REELS>& offsets, const std::vector<int>& reels) const {
    size_t index = 0;
    for (const int reel : reels) {
        index = index * _lengths[reel] + offsets[reel];
    }
    return index;
}

std::vector<uint32_t> ReelSet::PrefixTable(const MachineModel& model, const std::vector<int>& reels) const {
    const LineEvaluator evaluator(model);
    size_t entries = 1;
    for (const int reel : reels) {
        entries *= _lengths[reel];
    }
    std::vector<uint32_t> table(entries, 0);
    std::array<uint16_t, MAX_REELS> offsets{};
    for (size_t index = 0; index < entries; ++index) {
        size_t rest = index;
        for (size_t k = reels.size(); k-- > 0;) {
            offsets[reels[k]] = static_cast<uint16_t>(rest % _lengths[reels[k]]);
            rest /= _lengths[reels[k]];
        }
        uint32_t mask = 0;
        for (size_t line = 0; line < model.lines.size(); ++line) {
            std::array<uint8_t, MAX_REELS> prefix{};
            for (size_t k = 0; k < reels.size(); ++k) {
                prefix[k] = _unrolled[reels[k]][offsets[reels[k]] + model.lines[line][reels[k]]];
            }
            if (evaluator.PrefixMayPay(prefix, static_cast<int>(reels.size()))) {
                mask |= 1u << line;
            }
        }
        table[index] = mask;
    }
    return table;
}

std::array<uint16_t, MAX_REELS> ReelSet::Draw(Random& random) const {
    std::array<uint16_t, MAX_REELS> offsets{};
    for (int reel = 0; reel < _reelCount; ++reel) {
        offsets[reel] = static_cast<uint16_t>(random.Below(_lengths[reel]));
    }
    return offsets;
}

void ReelSet::Spin(Random& random, View& view) const { Stop(Draw(random), view); }

void ReelSet::Stop(const std::array<uint16_t, MAX_REELS>& offsets, View& view) const {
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
        view.present[reel] = window.present;
    }
    if (_leftTable.empty()) {
        view.leftCandidates = view.rightCandidates = ~0ULL;
        return;
    }
    view.leftCandidates = _leftTable[PrefixIndex(offsets, _leftReels)];
    view.rightCandidates = _rightTable[PrefixIndex(offsets, _rightReels)];
}

}  // namespace slotserver::math
