#pragma once

#include "server/math/Random.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace slotserver::math {

inline constexpr int WHEEL_SECTORS = 12;
inline constexpr int MAX_WHEEL_SPINS = 16;

// One wheel round: the wheel drawn (0 angel, 1 demon) and, per spin, the
// prize of each sector (multiples of the bet), the marked sectors and the
// sector the wheel stops at.
struct WheelRound {
    int type = 0;
    int spins = 0;
    std::array<std::array<int, WHEEL_SECTORS>, MAX_WHEEL_SPINS> costs{};
    std::array<uint16_t, MAX_WHEEL_SPINS> marks{};  // bit i: sector i shows its mark
    std::array<uint8_t, MAX_WHEEL_SPINS> stops{};
    int64_t win = 0;
};

// The Heaven and Hell wheel game. The angel or the demon wheel is drawn with
// even chances. Each spin shows the wheel's twelve prizes turned by a random
// number of sectors and marks a random set of its mark count of sectors; the
// wheel stops at a uniform sector and pays its prize; stopping on a marked
// sector gives one more spin, up to the most spins (the last spin marks none).
class HeavenHellWheel {
public:
    struct Wheel {
        std::vector<int> costs;  // twelve prizes
        int marks = 0;  // sectors marked per spin
    };
    // Throws ModelError naming the field when a wheel does not fit.
    HeavenHellWheel(Wheel angel, Wheel demon, int maxSpins, const std::string& fileName);

    void Play(Random& random, int bet, WheelRound& round) const;

private:
    std::array<Wheel, 2> _wheels;
    int _maxSpins = 1;
};

}  // namespace slotserver::math
