/*
 * Draws floats and indexes from one shared generator, so a fixed seed repeats a run only if the
 * draws come in the same order.
 */
#include "game/foundation/GameRandom.h"

#include <random>

namespace {
std::mt19937_64& Generator() {
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}
}  // namespace

void GameRandom::Seed(std::uint64_t seed) { Generator().seed(seed); }

float GameRandom::Range(float min, float max) {
    // 2^24 + 1 evenly spaced fractions from 0 to 1 inclusive, so both ends can come up.
    std::uniform_int_distribution<std::uint32_t> steps(0, 1u << 24);
    // A float holds 2^24 exactly, so the top step gives exactly 1.
    const float t = static_cast<float>(steps(Generator())) / static_cast<float>(1u << 24);
    return min + (max - min) * t;
}

std::size_t GameRandom::Index(std::size_t count) {
    // Without this test, count - 1 would wrap to the largest size_t.
    if (count == 0) return 0;
    std::uniform_int_distribution<std::size_t> pick(0, count - 1);
    return pick(Generator());
}
