/*
 * Replays the server's sequence tap by tap: Damage checks the next reveal, Tap performs it, and
 * Land may give a tap back.
 */
#include "game/slots/themes/carnival/MaskPicks.h"

#include <algorithm>

#include "engine/log/Log.h"

MaskPicks::MaskPicks(std::vector<int> cards, std::vector<int> costs, std::vector<int> sequence, int bet)
    : _cards(std::move(cards)), _costs(std::move(costs)), _sequence(std::move(sequence)), _bet(bet) {}

std::string MaskPicks::Damage() const {
    // _currentTap starts at -1, so the first check looks at entry 0.
    const std::size_t next = static_cast<std::size_t>(_currentTap + 1);
    if (next >= _sequence.size())
        return "the mask game's sequence ends after " + std::to_string(_sequence.size()) + " taps";
    const int slot = _sequence[next];
    if (slot < 0 || static_cast<std::size_t>(slot) >= _cards.size() || static_cast<std::size_t>(slot) >= _costs.size())
        return "the mask game's tap " + std::to_string(next + 1) + " names button " + std::to_string(slot) + " of " +
            std::to_string(std::min(_cards.size(), _costs.size()));
    return {};
}

std::optional<MaskPicks::Pick> MaskPicks::Tap() {
    if (_taps <= 0) {
        engine::Log::Warning("Tap count less then zero!");
        return std::nullopt;
    }
    // Checked before the counters move, so a refused tap changes nothing.
    if (const std::string damage = Damage(); !damage.empty()) {
        engine::Log::Error("No reveal for this tap: " + damage);
        return std::nullopt;
    }
    --_taps;
    ++_currentTap;
    const auto slot = static_cast<std::size_t>(_sequence[static_cast<std::size_t>(_currentTap)]);
    // A bet of 50 and a cost of 3 give 150 points, multiplied in 64 bits.
    return Pick{static_cast<int>(slot), _cards[slot], _bet * _costs[slot]};
}

bool MaskPicks::Land(TypeMask mask) {
    _tray.FlyToLeft(mask);
    // A wild is handed to the tray too, but wins no tap even if the tray holds a pair.
    if (mask == TypeMask::WILD || !_tray.IsPair()) return false;
    ++_taps;
    return true;
}
