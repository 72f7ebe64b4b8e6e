/*
 * Draws one of two wheels and spins it until it stops on an unmarked sector, adding up the prizes.
 * The constructor checks the sizes and limits that Play depends on for its array indexes and for
 * coming to an end. Play changes nothing in the wheel itself and records each spin in the caller's
 * WheelRound.
 */
#include "server/math/heavenhell/HeavenHellWheel.h"

#include "server/math/ModelError.h"

#include <numeric>
#include <utility>

namespace slotserver::math {

HeavenHellWheel::HeavenHellWheel(Wheel angel, Wheel demon, int maxSpins, const std::string& fileName)
    : _wheels{std::move(angel), std::move(demon)}, _maxSpins(maxSpins) {
    const char* names[] = {"angel", "demon"};
    for (size_t i = 0; i < _wheels.size(); ++i) {
        if (_wheels[i].costs.size() != WHEEL_SECTORS) {
            throw ModelError(fileName + ": features." + names[i] + "Costs: needs " + std::to_string(WHEEL_SECTORS) +
                             " prizes");
        }
        if (_wheels[i].marks < 0 || _wheels[i].marks >= WHEEL_SECTORS) {
            throw ModelError(fileName + ": features." + names[i] + "Marks: 0 to " + std::to_string(WHEEL_SECTORS - 1) +
                             " marked sectors");
        }
    }
    // Play spins at least once, and WheelRound has room for MAX_WHEEL_SPINS spins.
    if (_maxSpins < 1 || _maxSpins > MAX_WHEEL_SPINS) {
        throw ModelError(fileName + ": features.maxWheelSpins: 1 to " + std::to_string(MAX_WHEEL_SPINS));
    }
}

void HeavenHellWheel::Play(Random& random, int bet, WheelRound& round) const {
    round.type = static_cast<int>(random.Below(2));
    const Wheel& wheel = _wheels[static_cast<size_t>(round.type)];
    round.spins = 0;
    int64_t points = 0;
    bool again = true;
    while (again) {
        const int spin = round.spins++;
        const uint32_t turn = random.Below(WHEEL_SECTORS);
        for (int sector = 0; sector < WHEEL_SECTORS; ++sector) {
            // With a turn of 3, sector 0 shows prize 3 and sector 10 shows prize (10 + 3) % 12 =
            // 1.
            round.costs[static_cast<size_t>(spin)][static_cast<size_t>(sector)] =
                wheel.costs[(static_cast<size_t>(sector) + turn) % WHEEL_SECTORS];
        }
        std::array<int, WHEEL_SECTORS> sectors{};
        std::iota(sectors.begin(), sectors.end(), 0);
        uint16_t marks = 0;
        // spins already counts this spin. With _maxSpins at 3, the third spin finds 3 < 3 false
        // and marks nothing, so the loop must end there and the arrays are not overrun.
        const int marked = round.spins < _maxSpins ? wheel.marks : 0;
        for (int i = 0; i < marked; ++i) {
            // A partial shuffle: step i picks from the sectors not chosen so far, 12 at first and
            // then 11, so the marks fall on different sectors.
            const auto pick = static_cast<size_t>(i) + random.Below(static_cast<uint32_t>(WHEEL_SECTORS - i));
            std::swap(sectors[static_cast<size_t>(i)], sectors[pick]);
            marks |= static_cast<uint16_t>(1u << sectors[static_cast<size_t>(i)]);
        }
        // The stop is drawn without regard to the marks, so 3 marked sectors give another spin
        // with a chance of 3 in 12.
        const auto stop = static_cast<uint8_t>(random.Below(WHEEL_SECTORS));
        round.marks[static_cast<size_t>(spin)] = marks;
        round.stops[static_cast<size_t>(spin)] = stop;
        points += round.costs[static_cast<size_t>(spin)][stop];
        again = (marks >> stop & 1u) != 0;
    }
    round.win = points * bet;
}

}  // namespace slotserver::math
