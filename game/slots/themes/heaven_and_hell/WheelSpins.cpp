/*
 * Keeps the place in the stop sequence and turns the cost rows into labels and prizes. Damage
 * decides whether the current spin is playable, and CompleteSpin relies on it through CanSpin.
 * CompleteSpin leaves the counter alone; Advance must follow it, or the same prize would be
 * counted again.
 */
#include "game/slots/themes/heaven_and_hell/WheelSpins.h"

#include <algorithm>

WheelSpins::WheelSpins(int bonusType, std::vector<std::vector<int>> costs, std::vector<std::vector<int>> marks,
                       std::vector<int> stops, int bet, int sectors)
    : _isAngel(bonusType == 0),
      _costs(std::move(costs)),
      _marks(std::move(marks)),
      _stops(std::move(stops)),
      _bet(bet),
      _sectors(sectors) {}

// Gives -1 for a missing entry; callers test for below zero, so a negative cost in the data counts
// as missing too.
std::int64_t WheelSpins::Cost(int spin, int sector) const {
    if (spin < 0 || static_cast<std::size_t>(spin) >= _costs.size()) return -1;
    const std::vector<int>& row = _costs[static_cast<std::size_t>(spin)];
    if (sector < 0 || static_cast<std::size_t>(sector) >= row.size()) return -1;
    return row[static_cast<std::size_t>(sector)];
}

std::string WheelSpins::Vertical(std::int64_t value) {
    std::string text;
    // 120 becomes 1, 2 and 0, each followed by a line break, the last one included.
    for (const char c : std::to_string(value)) {
        text += c;
        text += '\n';
    }
    return text;
}

std::string WheelSpins::SectorText(int sector) const {
    const std::int64_t cost = Cost(_counterSpin, sector);
    return cost < 0 ? std::string() : Vertical(cost * _bet);
}

bool WheelSpins::Marked(int sector) const {
    if (static_cast<std::size_t>(_counterSpin) >= _marks.size()) return false;
    const std::vector<int>& marks = _marks[static_cast<std::size_t>(_counterSpin)];
    return std::find(marks.begin(), marks.end(), sector) != marks.end();
}

std::string WheelSpins::Damage() const {
    const std::string spin = "the wheel's spin " + std::to_string(_counterSpin + 1);
    // Checked first because TargetIndex gives -1 past the end, which would otherwise be reported
    // as a bad sector.
    if (_counterSpin >= SpinCount()) return spin + " is past the stop sequence of " + std::to_string(SpinCount());
    const int target = TargetIndex();
    if (target < 0 || target >= _sectors)
        return spin + " stops at sector " + std::to_string(target) + " of " + std::to_string(_sectors);
    if (Cost(_counterSpin, target) < 0) return spin + " has no cost for sector " + std::to_string(target);
    return {};
}

int WheelSpins::TargetIndex() const {
    return _counterSpin < SpinCount() ? _stops[static_cast<std::size_t>(_counterSpin)] : -1;
}

std::int64_t WheelSpins::CompleteSpin() {
    if (!CanSpin()) return 0;
    // Multiplied in 64 bits, since Cost returns that width: cost 5 at bet 20 adds 100.
    const std::int64_t prize = Cost(_counterSpin, TargetIndex()) * _bet;
    _total += prize;
    return prize;
}
