#pragma once

#include <array>
#include <cstdint>

namespace slotserver::math {

// xoshiro256** seeded through splitmix64: fast enough for the simulator's hot
// loop and reproducible from one 64-bit seed. One generator per thread or
// caller; it is not thread-safe.
class Random {
public:
    explicit Random(uint64_t seed);  // reproducible stream (for --seed and tests)
    static Random FromEntropy();  // seeded from the OS's cryptographic source
    uint64_t Next();  // 64 uniform bits
    uint32_t Below(uint32_t bound);  // uniform in [0, bound), no modulo bias; bound > 0

private:
    std::array<uint64_t, 4> _state{};
};

}  // namespace slotserver::math
