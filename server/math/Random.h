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
    // 64 uniform bits. Inline with Below: the simulator draws several per spin.
    uint64_t Next() {
        const uint64_t result = RotateLeft(_state[1] * 5, 7) * 9;
        const uint64_t t = _state[1] << 17;
        _state[2] ^= _state[0];
        _state[3] ^= _state[1];
        _state[1] ^= _state[2];
        _state[0] ^= _state[3];
        _state[2] ^= t;
        _state[3] = RotateLeft(_state[3], 45);
        return result;
    }

    // Uniform in [0, bound), no modulo bias; bound > 0. Lemire's
    // multiply-and-reject: the product's low word tells when the draw falls
    // into the short interval that would bias the result; only then is the
    // threshold computed and the draw repeated.
    uint32_t Below(uint32_t bound) {
        uint64_t product = (Next() >> 32) * bound;
        auto low = static_cast<uint32_t>(product);
        if (low < bound) [[unlikely]] {
            const uint32_t threshold = (0u - bound) % bound;
            while (low < threshold) {
                product = (Next() >> 32) * bound;
                low = static_cast<uint32_t>(product);
            }
        }
        return static_cast<uint32_t>(product >> 32);
    }

private:
    static uint64_t RotateLeft(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    std::array<uint64_t, 4> _state{};
};

}  // namespace slotserver::math
