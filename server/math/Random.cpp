/*
 * Fills the generator's four state words from one 64-bit seed, given by the caller or read from
 * the operating system.
 */
#include "server/math/Random.h"

#include <stdexcept>
#include <sys/random.h>

namespace slotserver::math {
namespace {

uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

}  // namespace

Random::Random(uint64_t seed) {
    for (auto& word : _state) {
        // Each call advances the local copy of the seed, so the four words come from successive
        // steps.
        word = SplitMix64(seed);
    }
}

Random Random::FromEntropy() {
    uint64_t seed = 0;
    auto* bytes = reinterpret_cast<unsigned char*>(&seed);
    size_t filled = 0;
    while (filled < sizeof seed) {
        // The call may deliver fewer bytes than asked for, so the loop requests the rest.
        const ssize_t got = getrandom(bytes + filled, sizeof seed - filled, 0);
        if (got < 0) {
            throw std::runtime_error("random: the system's entropy source failed");
        }
        filled += static_cast<size_t>(got);
    }
    return Random(seed);
}

}  // namespace slotserver::math
